#include "scenes/Setup.h"

#include "engine/data/Localization.h"
#include "engine/graphics/Model.h"
#include "engine/ui/Input.h"
#include "game/platform/ADManager.h"
#include "scenes/store/StoreScene.h"
#include "scenes/ui/StoreInterface.h"
#include "services/ServiceSettings.h"

namespace kelvaro {
namespace {

/// The services sit beside the scenes, and so outlast every load.
void BuildServices(const ServiceSettings& settings) {
  auto node = std::make_unique<Node>("Services");
  auto& ads = node->Add<ADManager>();
  ads.Service = BuildLocalAdvertisements(*node);
  ads.AppId = settings.Ads.AppId;
  ads.AppKey = settings.Ads.AppKey;
  ads.Auto_rewardvideo = settings.Ads.Placement;
  World::Root().Adopt(std::move(node));
}

}  // namespace

void SetUpGame(const GameOptions& options) {
  Input::SetDesktop(options.Desktop);
  Localization::Load("zh-Hans");
  Models::Load();
  SetUpSound();
  RegisterStoreScene(std::make_shared<const StoreContent>(StoreContent::Load()));
  BuildServices(ServiceSettings::Load(options.ServicesFile));
}

}  // namespace kelvaro
