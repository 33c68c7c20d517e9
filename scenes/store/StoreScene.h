// The store scene: the managers, the mall, the player and the interface.
#pragma once

#include "scenes/store/StoreContent.h"

namespace kelvaro {

/// Registers the scene, and every template that it uses.
void RegisterStoreScene(std::shared_ptr<const StoreContent> content);

}  // namespace kelvaro
