// Everything that can be ordered: on one sheet, and standing stocked and in use in its own shop.
#include "engine/core/Scenes.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/LockerRoom.h"
#include "scenes/facilities/FacilityTemplates.h"
#include "scenes/ui/Kit.h"
#include "tools/gallery/Furnishing.h"
#include "tools/gallery/Gallery.h"

namespace kelvaro {
namespace {

using namespace Kit;

constexpr int SheetColumns = 15;
constexpr float RowWidth = 7.5f;
constexpr float Gap = 0.4f;
constexpr float Aisle = 2.6f;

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

/// In rows that start at `corner`, in the shop's own space, and go back from there.
void Furnish(int shopIndex, Vec3 corner) {
  Node& root = *GameManager::Instance->ShopManagerList[shopIndex]->SaveObjectRoot;
  Vec3 next = corner;
  std::size_t turn = 0;
  for (const DataObject_Item* item : ItemsByShop()) {
    const FacilityShape* shape = FindFacilityShape(item->Title);
    if (!shape || item->ShopIndex != shopIndex) continue;
    const float width = shape->Footprint.Size().x;
    if (corner.x - next.x + width > RowWidth) next = {corner.x, corner.y, next.z - Aisle};
    PutToUse(*Instantiate(item->Prefab, root, root.ToWorld(next - WorldRight * width / 2.0f), root.Rotation()), turn);
    next.x -= width + Gap;
  }
}

const ViewGroup Facilities("facilities", [](const Album& album) {
  Stage stage(album);
  stage.Play(2);
  for (const Canvas* canvas : Canvas::OnScreen()) canvas->GetNode().SetActive(false);
  for (int index = 0; const ShopManager* shop : GameManager::Instance->ShopManagerList) {
    const Vec3 middle = shop->Door ? Vec3(0, 0.01f, -4.8f) : Vec3(0, 0.01f, -3);
    if (shop->Door) shop->Door->SetActive(false);
    if (auto* room = shop->SaveObjectRoot->Find<LockerRoom>()) room->_Escalator->SetSigned(true);
    Furnish(index++, middle + WorldRight * RowWidth / 2.0f);
    stage.Play(0.5f);
    stage.Aim(shop->GetNode().ToWorld(middle + Vec3(-0.5f, 2.5f, 4.4f)),
              shop->GetNode().ToWorld(middle + Vec3(0.5f, 0.6f, 0)));
    stage.Shoot("facilities-" + shop->FileName);
  }
  BuildSheet(Scenes::Root());
  stage.Shoot("catalogue");
});

}  // namespace
}  // namespace kelvaro
