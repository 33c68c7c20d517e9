// The player at work: placing a shelf, stocking it, holding a grill where it does not belong and a bin where it
// does, and putting a meal together.
#include <fmt/format.h>

#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/Beverage.h"
#include "game/Scripts/SaveObjectClass/Cooker.h"
#include "game/Scripts/SaveObjectClass/PickupCounter.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "scenes/hands/LooseObjects.h"
#include "tests/support/store/PlayerBot.h"
#include "tools/gallery/Gallery.h"

namespace kelvaro {
namespace {

// Positions in ShopManagerList.
constexpr std::size_t Supermarket = 1;
constexpr std::size_t Fastfood = 5;
constexpr float StartUpSeconds = 2;

// Stops the group with an exception, so that no picture is taken of a step that never happened.
// Bot calls made without it may fail without ending the run.
void Require(bool done, const char* what) {
  if (!done) throw std::runtime_error(fmt::format("the player could not {}", what));
}

ShopManager& Shop(std::size_t index) {
  return *GameManager::Instance->ShopManagerList[index];
}

Vec3 InShop(std::size_t shop, Vec3 local) {
  return Shop(shop).GetNode().ToWorld(local);
}

// Sets down a boxed item holding the catalogue's Quantity. The title must be in the catalogue, as
// the lookup is dereferenced. The yaw is in world space, unlike the one Install takes.
Handle<PackageBox> Deliver(const std::string& title, Vec3 position, float yaw = 0) {
  PackageBox& box = PackageBox::Create(title, GameManager::TryGetDataObject_Item(title)->Quantity, position, Yaw(yaw));
  box.IsFirst = true;
  return box;
}

// Puts a facility straight into the shop's SaveObjectRoot, without the player unpacking it. Both
// position and yaw are relative to the shop.
template <class T>
Handle<T> Install(const std::string& title, std::size_t shop, Vec3 local, float yaw = 0) {
  return Instantiate<T>(GameManager::TryGetDataObject_Item(title)->Prefab, *Shop(shop).SaveObjectRoot,
                        InShop(shop, local), Shop(shop).GetNode().Rotation() * Yaw(yaw));
}

// The steps build on each other: the shelf installed here first blocks the second one, then gets
// stocked, and the bot's hands must be empty before each Fetch.
void ShootShelving(Stage& stage, PlayerBot& bot) {
  const auto at = [](Vec3 local) { return InShop(Supermarket, local); };
  const float frontward = YawOf(Shop(Supermarket).GetNode().Forward());
  const Handle<Shelf> first = Install<Shelf>("超市大型货架", Supermarket, {3.4f, 0, -8.6f});
  std::size_t slot = 0;
  for (const char* title : {"沐浴露", "麦片", "洗衣液", "蜂蜜", "洗发水", "薯片", "卷纸", "鱼罐头", "食用油"}) {
    first->ShelfPoints[slot++]->AddItem(*GameManager::TryGetDataObject_Item(title), std::numeric_limits<int>::max());
  }
  // Slot 4 was filled with the fifth title, 洗发水. It is emptied so that the player can stock the
  // same goods there later.
  const Handle<ShelfPoint> middle = first->ShelfPoints[4];
  middle->RemoveAllItem();
  // These two boxes are never fetched; they only stand in the picture, the second 0.4 above the
  // first.
  Deliver("食用油", at({-1.6f, 0, -7.6f}), 70);
  Deliver("薯片", at({-1.55f, 0.4f, -7.6f}), 90);
  Require(bot.Fetch(Deliver("超市大型货架", at({0, 0, -2}))), "take the shelf");
  bot.WalkTo(at({1.4f, 0, -4.6f}));
  Require(bot.HoldOver(at({0.3f, 0, -8.6f}), frontward), "hold the shelf over its place");
  stage.Shoot("placing");
  // Only 1.4 from the installed shelf at x 3.4, so the two overlap. The result goes unchecked,
  // since this spot is meant to be refused.
  bot.HoldOver(at({2, 0, -8.4f}), frontward);
  stage.Shoot("placing-blocked");
  Require(bot.PlaceAt(at({0.3f, 0, -8.6f}), frontward), "place the shelf");
  // These two points are in world space, not the shop's. The box stays in hand after the shelf is
  // placed, and has to go before the next Fetch.
  bot.WalkTo({-11.5f, 0, -5.5f});
  bot.LookAt({-14.3f, 0.7f, -5.8f});
  stage.Play(0.1f);
  stage.Shoot("empty-box");
  Require(bot.ThrowAway(), "throw the box away");

  Require(bot.Fetch(Deliver("洗发水", at({0, 0, -2}))), "take the goods");
  bot.WalkTo(at({2.9f, 0, -6}));
  Require(bot.Stock(middle, 6) > 0, "stock the shelf");
  stage.Shoot("stocking");
  // Slot 0 holds 沐浴露 while the box holds 洗发水, so this attempt is the refusal being shown.
  bot.Stock(first->ShelfPoints[0]);
  stage.Shoot("stocking-refused");
  bot.PutDown();

  Vec3 spot = at({-0.6f, 0, -6.2f});
  for (const Template& kind : LitterTemplates()) {
    // The spot moves on before each piece is set down, in world steps, and ends at the last piece.
    Instantiate(kind, *GameManager::Instance->SaveObjectRoot, spot += Vec3(0.15f, 0, -0.45f), NoRotation);
  }
  bot.WalkTo(at({0.3f, 0, -4.2f}));
  // Three steps back from the last piece, since 3 × (0.15, -0.45) is (0.45, -1.35), and raised by
  // 0.1.
  bot.LookAt(spot + Vec3(-0.45f, 0.1f, 1.35f));
  stage.Play(0.1f);
  stage.Shoot("litter");
}

/// A grill belongs in the fast-food restaurant: held over the concourse, its ghost is red. A bin serves any shop.
void ShootFloors(Stage& stage, PlayerBot& bot) {
  // Positions on the concourse are world ones. Both items are only held up for the picture and
  // then put down, which leaves the hands free for the next Fetch.
  Require(bot.Fetch(Deliver("汉堡机", {-5, 0, -3.4f})), "take the grill");
  Require(bot.HoldOver({-4.125f, 0, -5.125f}, 0), "hold the grill over the concourse");
  stage.Shoot("ghost-wrong-floor");
  Require(bot.PutDown(), "put the grill down");

  Require(bot.Fetch(Deliver("垃圾桶", InShop(Supermarket, {0, 0, 2}))), "take the bin");
  bot.WalkTo(InShop(Supermarket, {-1, 0, -3.5f}));
  Require(bot.HoldOver(InShop(Supermarket, {-1, 0, -6}), YawOf(Shop(Supermarket).GetNode().Forward())),
          "hold the bin over the supermarket's floor");
  stage.Shoot("ghost-bin-in-shop");
  Require(bot.PutDown(), "put the bin down");
}

// The shop is signed and its door opened first, so that the player can get in. The machines are
// loaded by code and given two seconds to have something ready for the plate.
void ShootKitchen(Stage& stage, PlayerBot& bot) {
  Shop(Fastfood).IsSigned = true;
  Shop(Fastfood).OpenDoor();
  const auto counter = Install<PickupCounter>("取餐台", Fastfood, {-2.5f, 0, -9});
  const auto dispenser = Install<Beverage>("饮料机", Fastfood, {1.7f, 0, -9});
  const auto fryer = Install<Chips>("薯条机", Fastfood, {-0.9f, 0, -9});
  const auto grill = Install<Hamburger>("汉堡机", Fastfood, {0.4f, 0, -9});
  dispenser->AddBeverage();
  fryer->AddAllFood();
  grill->AddAllFood();
  stage.Play(2);

  Require(bot.ServeMeal(counter) && bot.Use(counter->GetNode(), 1), "serve a meal");
  bot.WalkTo(InShop(Fastfood, {0.1f, 0, -6.1f}));
  // Evaluation stops at the first failure, so the plate visits the dispenser, the fryer and the
  // grill in that order.
  Require(bot.UsePlate(dispenser) && bot.UsePlate(fryer) && bot.UsePlate(grill), "fill the plate");
  // The plate has just taken from the grill, so it is loaded again and caught 1.1 seconds into the
  // new batch.
  grill->AddAllFood();
  stage.Play(1.1f);
  stage.Shoot("kitchen");
}

// All three parts share one stage and one bot, so each starts with what the one before left
// standing.
const ViewGroup Hands("hands", [](const Album& album) {
  Stage stage(album);
  stage.Play(StartUpSeconds);
  PlayerBot bot;
  ShootShelving(stage, bot);
  ShootFloors(stage, bot);
  ShootKitchen(stage, bot);
});

}  // namespace
}  // namespace kelvaro
