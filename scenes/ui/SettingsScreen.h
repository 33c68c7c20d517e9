// The settings panel, its gift-code box, and the dialog that confirms a restart or a logout.
#pragma once

#include "engine/data/Json.h"
#include "game/Scripts/UI/SetUI/SetUI.h"

namespace kelvaro {

struct SettingsContent {
  /// The two ends of the sensitivity slider.
  float SlowestLook = 0;
  float FastestLook = 0;
  /// The page that the link at the foot of the panel opens.
  std::string FontLicence;

  static SettingsContent Read(const Json& json);
};

SetUI& BuildSettings(Node& parent, const SettingsContent& content);
void BuildConfirmDialog(Node& parent);

}  // namespace kelvaro
