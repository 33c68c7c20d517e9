// The game's two scenes.
#pragma once

namespace kelvaro::SceneIndex {

inline constexpr int Menu = 0;
inline constexpr int Store = 1;

}  // namespace kelvaro::SceneIndex
