// The mall as a new game shows it, and each shop as it might look once it is doing well.
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "scenes/facilities/FacilityTemplates.h"
#include "scenes/mall/MallPlan.h"
#include "tools/gallery/Furnishing.h"
#include "tools/gallery/Gallery.h"

namespace kelvaro {
namespace {

constexpr float EyeHeight = 1.55f;
constexpr float Gap = 0.5f;
/// Long enough for the first customers to be on the escalator.
constexpr float OpeningSeconds = 9;

/// Stands a shop's facilities in rows, taking them in turn.
class Shopfitter {
 public:
  Shopfitter(int shop, std::size_t& turn)
      : _root(*GameManager::Instance->ShopManagerList[shop]->SaveObjectRoot),
        _items(GameManager::Instance->data->All<DataObject_Item>()),
        _turn(turn) {
    std::erase_if(_items, [&](const auto* item) { return item->ShopIndex != shop || !FindFacilityShape(item->Title); });
  }

  /// The facilities' backs are on the line from `start` to its right, and they face the way it does.
  void AddRow(const Spot& start, float length) {
    float used = 0;
    for (std::size_t misses = 0; misses < _items.size(); ++_next) {
      const DataObject_Item& item = *_items[_next % _items.size()];
      const Bounds& footprint = FindFacilityShape(item.Title)->Footprint;
      if (used + footprint.Size().x > length) {
        ++misses;
        continue;
      }
      const Vec3 at = start.ToWorld({used - footprint.Min.x, 0.01f, -footprint.Min.z});
      Node& facility = *Instantiate(item.Prefab, _root, _root.ToWorld(at), _root.Rotation() * Yaw(start.Heading));
      PutToUse(facility, _turn);
      if (facility.Get<Shelf>() && ++_shelves % 2 == 0) AddBrowser(facility, footprint);
      used += footprint.Size().x + Gap;
    }
  }

 private:
  void AddBrowser(Node& shelf, const Bounds& footprint) {
    AddUser(shelf.AddChild("Browser", {footprint.Max.x, 0, footprint.Max.z + 0.45f}, Yaw(-55)), 0, _turn);
  }

  Node& _root;
  std::vector<const DataObject_Item*> _items;
  std::size_t& _turn;
  std::size_t _next = 0;
  int _shelves = 0;
};

void Furnish(int shop, const RoomPlan& room, std::size_t& turn) {
  const float side = room.Width / 2 - 0.25f;
  Shopfitter fitter(shop, turn);
  fitter.AddRow({{-0.6f, 0, 0.3f - room.Depth}, 0}, side + 0.6f);
  fitter.AddRow({{-side, 0, -1.2f}, 90}, room.Depth - 3.3f);
  fitter.AddRow({{-0.2f, 0, -4.8f}, 0}, side - 1.2f);
  fitter.AddRow({{side, 0, -5.4f}, 270}, 2.9f);
  fitter.AddRow({{-2.4f, 0, -2.6f}, 0}, 2.4f);
}

const ViewGroup MallViews("mall", [](const Album& album) {
  Stage stage(album);
  const MallPlan plan = MallPlan::Load();
  const auto look = [&](Vec3 standing, float pitch, float heading) {
    const Vec3 eye = standing + WorldUp * EyeHeight;
    stage.Aim(eye, eye + Euler({pitch, heading, 0}) * WorldForward);
  };
  stage.Play(OpeningSeconds);
  look({0, 0, -9.5f}, -14, 0);
  stage.Shoot("atrium");
  look(plan.Player.At, plan.PlayerPitch, plan.Player.Heading);
  stage.Shoot("concourse");

  std::size_t turn = 0;
  for (int index = 1; index < std::ssize(plan.Shops); ++index) {
    GameManager::Instance->ShopManagerList[index]->OpenDoor();
    Furnish(index, plan.UnitOf(plan.Shops[index])->Room, turn);
  }
  stage.Play(1.5f);
  for (const ShopTerms& shop : std::span(plan.Shops).subspan(1)) {
    const Spot& front = plan.UnitOf(shop)->Room.Place;
    look(front.ToWorld({0, 0, 4.6f}), -6, front.Heading + 180);
    stage.Shoot("shop-" + shop.FileName);
  }
});

}  // namespace
}  // namespace kelvaro
