// The tutorial's pages, and the screen that shows them.
#pragma once

#include "engine/data/Localization.h"
#include "game/Scripts/UI/TutorialUI.h"

namespace kelvaro {

struct TutorialPage {
  Sprite Picture;
  LocalizedText Title;
  LocalizedText Text;
  /// How it is done by touch, and with keys and mouse.
  LocalizedText Touch;
  LocalizedText Desktop;

  /// Reads tutorial.json. The texts must be loaded.
  static std::vector<TutorialPage> LoadAll();
  static TutorialPage Read(const Json& json);
};

TutorialUI& BuildTutorial(Node& parent, const std::vector<TutorialPage>& pages);

}  // namespace kelvaro
