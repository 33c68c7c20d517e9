#include "scenes/Setup.h"

#include "engine/core/Scenes.h"
#include "engine/data/Localization.h"

namespace kelvaro {

void SetUpGame(const GameOptions&) {
  Localization::Load("zh-Hans");
  Scenes::Register(SceneIndex::Store, "Store", [](Node&) {});
}

}  // namespace kelvaro
