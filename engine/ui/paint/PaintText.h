// Paints labels.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/paint/Brush.h"

namespace kelvaro {

void PaintText(const Brush& brush, const Label& label, const Rect& area);
/// Paints the label of an input field, moved so that the caret after `caret` characters stays in view.
void PaintEditedText(Brush brush, const Label& label, const Rect& area, std::size_t caret);

}  // namespace kelvaro
