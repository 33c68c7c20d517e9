// Everything that can be ordered: on one sheet, and standing stocked and in use in its own shop.
#include <algorithm>

#include "engine/core/Scenes.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/LockerRoom.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "game/Scripts/SaveObjectClass/StockClerkClass.h"
#include "scenes/facilities/FacilityTemplates.h"
#include "scenes/ui/Kit.h"
#include "tools/gallery/Furnishing.h"
#include "tools/gallery/Gallery.h"

namespace kelvaro {
namespace {

using namespace Kit;

constexpr int SheetColumns = 16;
constexpr float Gap = 0.3f;
/// The middle of the row of facilities, in a shop and on the concourse.
const Vec3 InShop{0, 0.01f, -6.3f};
const Vec3 OnConcourse{-4.6, 0.01f, -8.8f};

std::vector<const DataObject_Item*> ItemsByShop() {
  auto items = GameManager::Instance->data->All<DataObject_Item>();
  std::ranges::stable_sort(items, {}, &DataObject_Item::ShopIndex);
  return items;
}

void BuildSheet(Node& node) {
  const auto items = ItemsByShop();
  const float rows = std::ceil(static_cast<float>(items.size()) / SheetColumns);
  const float height = (Canvas::ReferenceSize.y - 12) / rows - 4;
  const Element sheet = Shape(Screen(node, "Catalogue", ScreenOrder::Toast), "Plain", "Sand");
  sheet.Grid(SheetColumns, height, 4, Vec2(8));
  for (const DataObject_Item* item : items) {
    const Element card = Shape(sheet, "Plain");
    Picture(card, item->Icon, std::min(height - 38, 116.0f)).At(Anchor::Top, {0, 4});
    Text(card, item->ItemName.Get(), "Caption").OneLine().AlongBottom(34, {3, 0, 3, 0}).Get<Label>().ShrinkTo = 0.7f;
  }
}

/// Lines up what shop `index` can order along +x, centred on `middle` in the shop, and gives the line's length. The
/// row stands in its place before anybody sits down in it.
float LineUp(int index, Node& row, Vec3 middle) {
  std::vector<std::pair<const DataObject_Item*, float>> line;
  float length = 0;
  for (const DataObject_Item* item : ItemsByShop()) {
    const FacilityShape* shape = FindFacilityShape(item->Title);
    if (!shape || item->ShopIndex != index) continue;
    line.emplace_back(item, shape->Body->Box.Size().x + Gap);
    length += line.back().second;
  }
  row.SetLocalPosition(middle - WorldRight * length / 2.0f);
  float along = 0;
  std::size_t turn = 0;
  for (const auto& [item, width] : line) {
    Node& facility = *Instantiate(item->Prefab, row);
    facility.SetLocalPosition(WorldRight * (along + width / 2));
    PutToUse(facility, index, turn);
    along += width;
  }
  return length;
}

void ShootFurnished(Stage& stage, int index) {
  const ShopManager& shop = *GameManager::Instance->ShopManagerList[index];
  // The camera backs out through the front to take in a long row.
  if (shop.Door) shop.Door->SetActive(false);
  if (auto* firstShelf = shop.SaveObjectRoot->Find<Shelf>()) firstShelf->DestroyNode();
  if (auto* room = shop.SaveObjectRoot->Find<LockerRoom>()) room->_Escalator->SetSigned(true);

  const Vec3 middle = index == 0 ? OnConcourse : InShop;
  Node& row = shop.GetNode().AddChild("Row");
  const float length = LineUp(index, row, middle);
  stage.Play(0.5f);
  const Node& frame = shop.GetNode();
  stage.Aim(frame.ToWorld(middle + Vec3(0, 2, 0.46f * length + 1.3f)), frame.ToWorld(middle + WorldUp * 0.8f));
  stage.Shoot("facilities-" + shop.FileName);
}

void ShootStation(Stage& stage, int shop, const std::string& name) {
  const auto& station = *GameManager::Instance->ShopManagerList[shop]->SaveObjectRoot->Find<StockClerkClass>();
  const Vec3 subject = station.Position() + WorldUp * 0.8f;
  const Node& spawn = *station.SpawnPoint;
  stage.Aim(ClearEye({spawn.ToWorld({0.8f, 1.55f, 2.4f}), spawn.ToWorld({-0.8f, 1.55f, -2.4f})}, subject), subject);
  stage.Shoot(name);
}

const ViewGroup Facilities("facilities", [](const Album& album) {
  Stage stage(album);
  stage.Play(2);
  ShootStation(stage, 0, "facilities-cart");
  ShootStation(stage, 1, "facilities-station");
  for (int shop = 0; shop < std::ssize(GameManager::Instance->ShopManagerList); ++shop) ShootFurnished(stage, shop);
  BuildSheet(Scenes::Root());
  stage.Shoot("catalogue");
});

}  // namespace
}  // namespace kelvaro
