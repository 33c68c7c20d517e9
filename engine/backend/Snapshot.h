// Drawing into memory instead of the window.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/graphics/Bitmap.h"

namespace kelvaro {

/// Runs `draw` on a transparent, anti-aliased picture, and then returns to the framebuffer and viewport in use before.
Bitmap Snapshot(Vec2i size, const std::function<void()>& draw);

}  // namespace kelvaro
