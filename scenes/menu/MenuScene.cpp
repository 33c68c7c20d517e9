/*
 * Registers the menu scene and the template of the login object, and builds both later from what
 * the two closures hold. The scene puts up the backdrop, the sound and the screen, and hands the
 * screen the login object's path. The login object gets its settings, the store and its compliance
 * panel when the template is used.
 */
#include "scenes/menu/MenuScene.h"

#include "engine/core/Scenes.h"
#include "game/SceneIndex.h"
#include "game/Scripts/UI/MenuUI.h"
#include "game/platform/LoginManager.h"
#include "scenes/menu/MenuBackdrop.h"
#include "scenes/menu/MenuScreen.h"
#include "scenes/ui/ServiceScreens.h"

namespace kelvaro {
namespace {

constexpr const char* SceneName = "Menu";
constexpr const char* LoginObject = "Platform/LoginManager";

void BuildLoginObject(Node& node, const ServiceSettings& settings, Handle<GameStore> store) {
  auto& login = node.Add<LoginManager>();
  login.Store = store;
  login.TapTap_clientId = settings.Store.ClientId;
  login.TapTap_clientToken = settings.Store.ClientToken;
  login.Leaderboards = settings.Leaderboards;
  login.GiftCodes = settings.GiftCodes;
  login._FCM = BuildCompliancePanel(node);
  login._FCM->SceneName = SceneName;
}

}  // namespace

void RegisterMenuScene(const std::shared_ptr<const StoreContent>& content, const ServiceSettings& settings,
                       GameStore& store) {
  Templates::Register(LoginObject,
                      [settings, store = Handle(store)](Node& node) { BuildLoginObject(node, settings, store); });
  // MenuBackdrop::Load runs here, once, so each build of the scene reuses the backdrop it read.
  Scenes::Register(SceneIndex::Menu, SceneName, [content, backdrop = MenuBackdrop::Load()](Node& scene) {
    backdrop.Build(scene, content->Mall);
    BuildSound(scene, content->Sounds);
    BuildMenuScreen(scene)._LoginManager = {LoginObject};
  });
}

}  // namespace kelvaro
