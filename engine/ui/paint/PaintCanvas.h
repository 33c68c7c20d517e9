// Paints the widgets of a canvas, parents before their children.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/paint/Brush.h"

namespace kelvaro {

void PaintCanvas(const Canvas& canvas, const Surface& surface);

}  // namespace kelvaro
