// The courier on its round, and the staff of a busy store at their work.
#include <functional>

#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/Manager/ExpressageManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/NPC/Client/ClientCharacter.h"
#include "game/Scripts/NPC/Courier/Courier.h"
#include "game/Scripts/NPC/Purifier.h"
#include "game/Scripts/NPC/StockClerk_Fastfood.h"
#include "game/catalogue/Goods/GoodsItem.h"
#include "tests/support/store/FullStore.h"
#include "tests/support/store/PlayerBot.h"
#include "tools/gallery/Gallery.h"

namespace kelvaro {
namespace {

// Waits for workers to reach telling moments and takes their portraits, in two groups that each
// start from the full store's save. A moment is a condition polled by Await; once it holds, the
// stage plays a little longer, Portray picks a clear place for the camera, and Shoot removes
// customers in the way. Within a group the store runs on from picture to picture.
constexpr int Supermarket = 1;
constexpr int Dessert = 2;
constexpr int LargeOrder = 30;
constexpr float LongestWait = 300;
// In the worker's own space.
const Vec3 Ahead{1.1f, 1.35f, 1.9f};
const Vec3 Beside{1.9f, 1.4f, -0.4f};

// Each wait has the whole of LongestWait to itself. A timeout throws through the group's script up
// to main, so the pictures and groups after it are not made.
void Await(const std::function<bool()>& moment) {
  if (!PlayerBot().WaitUntil(moment, LongestWait)) throw std::runtime_error("the staff never got to their picture");
}

/// Shoots with no customer in front of the subject.
void Shoot(Stage& stage, Vec3 eye, Vec3 subject, float fieldOfView, const std::string& name) {
  // The cleared space is a ball around the midpoint that reaches 0.6 past both ends: with eye and
  // subject 4 apart, its radius is 2 + 0.6 = 2.6. Customers hidden here are not brought back for
  // later pictures.
  const Vec3 halfway = (eye + subject) / 2.0f;
  for (const auto& customer : ClientManager::Instance->ClientCharacters) {
    if (glm::distance(customer->Position(), halfway) < glm::distance(eye, halfway) + 0.6f) customer->SetActive(false);
  }
  stage.Aim(eye, subject, fieldOfView);
  stage.Shoot(name);
}

/// From `eye` in the worker's own space, or from its mirror images, or nearer, if something is in the way.
void Portray(Stage& stage, const Component& worker, Vec3 eye, const std::string& name) {
  const Node& node = worker.GetNode();
  const Vec3 subject = node.ToWorld({0, 0.7f, 0.1f});
  // Only x and z shrink, so the camera keeps its height: Ahead becomes {0.66, 1.35, 1.14}.
  const Vec3 near{eye.x * 0.6f, eye.y, eye.z * 0.6f};
  const auto at = [&](Vec3 place, float x, float z) { return node.ToWorld({place.x * x, place.y, place.z * z}); };
  // Order is preference, since ClearEye takes the first that fits: the asked-for place, its mirror
  // images, then the nearer ones. A nearer place with room around its view still beats a farther
  // one that merely has no wall in between.
  const Vec3 clear = ClearEye({at(eye, 1, 1), at(eye, -1, 1), at(eye, 1, -1), at(eye, -1, -1), at(near, 1, 1),
                               at(near, -1, 1), at(near, 1, -1), at(near, -1, -1)},
                              subject);
  Shoot(stage, clear, subject, 50, name);
}

template <class Kind>
Kind& WorkerOf(int shop) {
  // The result is dereferenced at once, so the save must already hold such a worker in that shop.
  return *GameManager::Instance->ShopManagerList[shop]->SaveObjectRoot->Find<Kind>();
}

bool IsDoing(const Worker& worker, Animation animation) {
  return worker._AnimalAnimator->_Animator->GetInteger("Animation_int") == static_cast<int>(animation);
}

const ViewGroup CourierViews("courier", [](const Album& album) {
  Stage stage(album, {.Save = FullStore::SaveFile()});
  stage.Play(2);
  ExpressageManager& orders = *ExpressageManager::Instance;
  const auto goods = GameManager::Instance->data->All<GoodsItem_Supermarket>();
  // The remainder wraps round when there are fewer kinds than LargeOrder: with 12 kinds, order 12
  // is for goods[0] again. There must be at least one kind.
  for (int i = 0; i < LargeOrder; ++i) orders.Order(*goods[i % goods.size()]);

  Await([&] { return orders._Courier->Boxs[0]->ActiveSelf(); });
  stage.Play(2.4f);
  Portray(stage, *orders._Courier, {2.6f, 1.5f, 2}, "courier");

  Await([&] { return orders.PackageList.empty(); });
  stage.Play(3);
  const Node& door = *GameManager::Instance->ShopManagerList[Supermarket]->DoorRoot;
  Shoot(stage, door.ToWorld({1.5f, 1.55f, 4}), door.ToWorld({0, 0.6f, 0}), 60, "courier-large-order");
});

const ViewGroup StaffViews("staff", [](const Album& album) {
  Stage stage(album, {.Save = FullStore::SaveFile()});
  stage.Play(2);
  const auto shoot = [&](const Worker& worker, const std::function<bool()>& moment, float seconds, Vec3 eye,
                         const std::string& name) {
    // Waiting first for the moment to be over catches its start, not its middle. If the clerk
    // already carries a box, the picture waits for the next one, so `seconds` counts from a known
    // point.
    Await(std::not_fn(moment));
    Await(moment);
    stage.Play(seconds);
    Portray(stage, worker, eye, name);
  };

  const auto& clerk = WorkerOf<ShopClerk>(Supermarket);
  const auto carrying = [&] { return clerk.Box->ActiveSelf(); };
  shoot(clerk, carrying, 1, Ahead, "staff");
  const auto atShelf = [&] { return carrying() && clerk._AnimalAnimator->Agent->ReachedEndOfPath(); };
  shoot(clerk, atShelf, 0.6f, Beside, "staff-refilling");
  const auto loading = [&] { return IsDoing(clerk, Animation::Operate); };
  shoot(clerk, loading, 0.6f, {-2.1f, 1.4f, -0.2f}, "staff-loading");

  const auto& baker = WorkerOf<ShopClerk>(Dessert);
  const auto fetching = [&] { return IsDoing(baker, Animation::Operate); };
  shoot(baker, fetching, 0.6f, Beside, "staff-dessert");

  const auto& cook = WorkerOf<StockClerk_Fastfood>(StockClerk_Fastfood::ShopIndex);
  const auto serving = [&] { return cook._FoodPlate_Food1->ActiveInHierarchy(); };
  shoot(cook, serving, 0.5f, Ahead, "staff-meal");

  const auto& cleaner = WorkerOf<Purifier>(0);
  const auto sweeping = [&] { return IsDoing(cleaner, Animation::Sweep); };
  shoot(cleaner, sweeping, 0.6f, {1.9f, 1.35f, 1.6f}, "staff-sweeping");
  // The tool is out but not in use, which tells walking between spots from sweeping.
  const auto walkingOn = [&] { return cleaner.Tool->ActiveSelf() && !sweeping(); };
  shoot(cleaner, walkingOn, 0.8f, Ahead, "staff-broom");
});

}  // namespace
}  // namespace kelvaro
