// The builders of the tablet's frames. Each adds its frames to the `page` below the status bar.
#pragma once

#include "engine/data/CatalogueLibrary.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "scenes/ui/Element.h"

namespace kelvaro {

void RegisterOrderTemplates();
void BuildOrderApp(Element page, PadUI& pad);

/// Staff, publicity and customers.
void RegisterListTemplates();
void BuildListFrames(Element page, PadUI& pad, const CatalogueLibrary& catalogue);

/// The lease, maintenance, the package reset and the daily settlement.
void BuildSheetFrames(Element page, PadUI& pad);
void BuildBankruptcy(Node& scene);

}  // namespace kelvaro
