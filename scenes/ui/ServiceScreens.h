// The screens of the services that stand in for a phone's. Their parent must outlast the scenes.
#pragma once

#include "game/platform/FCM.h"
#include "services/LocalGameStore.h"
#include "services/ServiceSettings.h"

namespace kelvaro {

void BuildLocalToasts(Node& parent);
LocalGameStore& BuildLocalGameStore(Node& parent, const ServiceSettings& settings);
LeaderboardPage& BuildLeaderboardPage(Node& parent, const LeaderboardIds& ids);
FCM& BuildCompliancePanel(Node& parent);

}  // namespace kelvaro
