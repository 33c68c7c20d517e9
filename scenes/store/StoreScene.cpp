/*
 * Registers the store's templates and the scene that is built from them. RegisterStoreScene fills
 * the template registry and runs the checks; when the scene is built, BuildStore adds the managers
 * first, then the mall, the traffic, the courier, the player and the interface. The GameManager
 * ties them together: later steps give it the shops and the tutorial, and the tablet is built with
 * it.
 */
#include "scenes/store/StoreScene.h"

#include "engine/core/Scenes.h"
#include "game/Layers.h"
#include "game/SceneIndex.h"
#include "game/Scripts/Manager/ExpressageManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/Manager/SaveManager.h"
#include "game/Scripts/NPC/UpdateGraphManager.h"
#include "game/platform/ADManager.h"
#include "scenes/catalogue/CatalogueLoader.h"
#include "scenes/characters/Staff.h"
#include "scenes/facilities/FacilityTemplates.h"
#include "scenes/hands/LooseObjects.h"
#include "scenes/hands/Tools.h"
#include "scenes/mall/StartingObjects.h"
#include "scenes/store/PlayerRig.h"
#include "scenes/tablet/Tablet.h"
#include "scenes/ui/StoreInterface.h"

namespace kelvaro {
namespace {

constexpr const char* GraphPatch = "Navigation/GraphPatch";

/// The menu has done this already, unless the program was started straight in the store.
class AdvertisementStarter : public Component {
  // Goes through the shared instance, which must exist before the store is built.
  void OnCreate() override { ADManager::instance->OpenStart(); }
};

void BuildGraphPatch(Node& node) {
  node.Layer = Layers::Marker;
  // One collider does for both: it is added to the node and handed to the UpdateGraph.
  node.Add<UpdateGraph>()._BoxCollider = node.Add<BoxCollider>();
}

GameManager& BuildManagers(Node& scene, const StoreContent& content) {
  Node& node = scene.AddChild("Managers");
  auto& game = node.Add<GameManager>();
  game.data = content.Catalogue;
  game.Versions = content.Versions;
  game.NewItem = content.NewItem;
  game.Gold = content.NewGame.Gold;
  game.Year = content.NewGame.Year;
  game.Month = content.NewGame.Month;
  game.Day = content.NewGame.Day;
  game.Hour = content.NewGame.Hour;
  game.Minute = content.NewGame.Minute;
  game.SaveObjectRoot = scene.AddChild("Loose objects");
  game._Grid = node.Add<Grid>();
  game._Grid->CellSize = content.GridCell;

  node.Add<SaveManager>();
  node.Add<ExpressageManager>();
  node.Add<UpdateGraphManager>().UpdateGraphPrefab = {GraphPatch};
  return game;
}

void BuildStore(Node& scene, const StoreContent& content) {
  // The managers must be there first: the lookup of the ExpressageManager below counts on it, and
  // the shops are stored in the GameManager returned here.
  GameManager& game = BuildManagers(scene, content);
  const Mall mall = BuildMall(scene, content.Mall);
  AddStartingObjects(mall, content.Mall, *content.Catalogue);
  game.ShopManagerList = mall.Shops;
  game.OtherShopManagerList = mall.OtherShops;
  BuildCustomerTraffic(scene, content.Customers, mall.Escalators);
  scene.Find<ExpressageManager>()->_Courier = BuildCourier(scene);
  BuildSound(scene, content.Sounds);
  BuildPlayer(scene, content.Player, content.Mall.Player.At, {content.Mall.PlayerPitch, content.Mall.Player.Heading});
  BuildStoreInterface(scene, content.Settings);
  BuildTablet(scene, game);
  game._TutorialUI = BuildTutorial(scene, content.Tutorial);
  scene.Add<AdvertisementStarter>();
}

}  // namespace

void RegisterStoreScene(std::shared_ptr<const StoreContent> content) {
  Templates::Register(GraphPatch, BuildGraphPatch);
  RegisterCustomerTemplates(content->Customers);
  RegisterStaffTemplates(static_cast<int>(content->Mall.Shops.size()));
  RegisterFacilityTemplates(content->Catalogue);
  RegisterLooseObjects();
  RegisterTools();
  RegisterInterfaceTemplates();
  RegisterTabletTemplates();
  // Keep new template registrations above these checks, which run before the scene is registered.
  CheckStartingObjects(content->Mall, *content->Catalogue);
  CheckCatalogueTemplates();
  // The closure shares ownership of the content, so the scene can be built, and built again, long
  // after this call.
  Scenes::Register(SceneIndex::Store, "Store", [content](Node& scene) { BuildStore(scene, *content); });
}

}  // namespace kelvaro
