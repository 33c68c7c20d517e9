// What the game needs of the phone: short messages that show over whatever is on the screen.
#pragma once

#include <string>

#include "engine/core/Node.h"

namespace kelvaro {

class Toasts : public Component {
 public:
  /// Null on a platform without toasts.
  static inline Handle<Toasts> Current;

  /// `text` is plain: no tags are read in it.
  virtual void ShowShort(const std::string& text) = 0;

 protected:
  void OnCreate() override { Current = this; }
};

}  // namespace kelvaro
