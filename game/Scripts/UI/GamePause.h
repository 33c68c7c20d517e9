// The pause that panels share: time stands still until the last of them lets go.
#pragma once

#include <vector>

#include "engine/core/Time.h"

namespace kelvaro {

class GamePause : public System {
 public:
  static void Hold(const Object& panel) {
    World::Use<GamePause>()._panels.emplace_back(panel);
    Time::SetScale(0);
  }

  /// Panels that have been destroyed hold nothing.
  static void Release(const Object& panel) {
    auto& panels = World::Use<GamePause>()._panels;
    std::erase_if(panels, [&](const Object* holder) { return !holder || holder == &panel; });
    if (panels.empty()) Time::SetScale(1);
  }

 private:
  std::vector<Handle<const Object>> _panels;
};

}  // namespace kelvaro
