// Builds the message panel and the layer of floating hints.
#pragma once

#include "engine/core/Node.h"

namespace kelvaro {

void RegisterNoticeTemplates();
void BuildNotices(Node& parent);

}  // namespace kelvaro
