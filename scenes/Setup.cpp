/*
 * Loads the content in the order its parts depend on each other, then registers the store and menu
 * scenes. Both scenes share one `StoreContent`, while the services are built under a single node
 * that the world root takes over.
 */
#include "scenes/Setup.h"

#include "engine/data/Localization.h"
#include "engine/graphics/Model.h"
#include "engine/ui/Input.h"
#include "game/platform/ADManager.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/store/StoreScene.h"
#include "scenes/ui/ServiceScreens.h"
#include "scenes/ui/StoreInterface.h"
#include "services/ServiceSettings.h"

namespace kelvaro {
namespace {

/// The services sit beside the scenes, and so outlast every load.
GameStore& BuildServices(const ServiceSettings& settings) {
  auto node = std::make_unique<Node>("Services");
  auto& ads = node->Add<ADManager>();
  ads.Service = BuildLocalAdvertisements(*node);
  ads.AppId = settings.Ads.AppId;
  ads.AppKey = settings.Ads.AppKey;
  ads.Auto_rewardvideo = settings.Ads.Placement;
  BuildLocalToasts(*node);
  GameStore& store = BuildLocalGameStore(*node, settings);
  // Moving the pointer hands over ownership without moving the node itself, so `store` stays valid
  // afterwards.
  World::Root().Adopt(std::move(node));
  return store;
}

}  // namespace

void SetUpGame(const GameOptions& options) {
  Input::SetDesktop(options.Desktop);
  // Catalogue records look up texts by key and models by name, so both must be loaded before any
  // records are read.
  Localization::Load("zh-Hans");
  Models::Load();
  SetUpSound();
  const auto content = std::make_shared<const StoreContent>(StoreContent::Load());
  const ServiceSettings settings = ServiceSettings::Load(options.ServicesFile);
  RegisterStoreScene(content);
  RegisterMenuScene(content, settings, BuildServices(settings));
}

}  // namespace kelvaro
