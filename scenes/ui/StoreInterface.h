// The store's fixed interface, and the screen of the local advertisements.
#pragma once

#include "services/LocalAdvertisements.h"

namespace kelvaro {

void RegisterInterfaceTemplates();

/// The heads-up display's "SettingsButton" and "LeaderboardButton" are left for their screens to bind.
void BuildStoreInterface(Node& scene);
LocalAdvertisements& BuildLocalAdvertisements(Node& parent);

}  // namespace kelvaro
