// The menu scene, and the login object that it creates.
#pragma once

#include "scenes/store/StoreContent.h"
#include "services/GameStore.h"
#include "services/ServiceSettings.h"

namespace kelvaro {

/// The store scene must be registered already: the backdrop uses its templates.
void RegisterMenuScene(const std::shared_ptr<const StoreContent>& content, const ServiceSettings& settings,
                       GameStore& store);

}  // namespace kelvaro
