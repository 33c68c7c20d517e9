// The store's fixed interface, and the screen of the local advertisements.
#pragma once

#include "scenes/ui/SettingsScreen.h"
#include "services/LocalAdvertisements.h"

namespace kelvaro {

void RegisterInterfaceTemplates();

void BuildStoreInterface(Node& scene, const SettingsContent& settings);
LocalAdvertisements& BuildLocalAdvertisements(Node& parent);

}  // namespace kelvaro
