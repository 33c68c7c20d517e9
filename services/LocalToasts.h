// Toasts drawn over the game, one after another. They run in real time, so also while it is paused.
#pragma once

#include <deque>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "services/Toasts.h"

namespace kelvaro {

class LocalToasts : public Toasts {
 public:
  /// Hidden while there is nothing to say.
  Handle<CanvasGroup> Bubble;
  Handle<Label> Message;

  void ShowShort(const std::string& text) override;
  /// The one on show, then those that wait.
  const std::deque<std::string>& Queue() const { return _queue; }

 private:
  Routine ShowQueue();

  std::deque<std::string> _queue;
};

}  // namespace kelvaro
