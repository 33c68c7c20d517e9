// The shopkeeper's daily round: boxes, shelves, litter and tables.
#include <algorithm>
#include <map>
#include <optional>

#include "game/Scripts/Manager/ExpressageManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/DiningTable.h"
#include "game/Scripts/SaveObjectClass/Placed.h"
#include "game/Scripts/SaveObjectClass/Rubbish.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "game/catalogue/Goods/GoodsItem.h"
#include "tests/support/store/FullStore.h"
#include "tests/support/store/Shopkeeper.h"

namespace kelvaro {
namespace {

/// A thumb is slower than the bot's finger.
constexpr float SecondsPerUnit = 0.25f;
/// Litter of this age is not left to the cleaner any longer.
constexpr int NeglectedLitter = 25;
// Counted in boxes, for one shop at a time.
constexpr std::size_t LargestOrder = 6;

// The straight distance from the hands decides, not the walk. An empty list gives an empty handle,
// which callers test for.
template <class T>
Handle<T> Nearest(const std::vector<Handle<T>>& things) {
  const auto distance = [](const Handle<T>& thing) {
    return glm::distance(thing->Position(), PlayerBot::Hands().Position());
  };
  return things.empty() ? Handle<T>() : std::ranges::min(things, {}, distance);
}

std::vector<Handle<PackageBox>> Boxes() {
  return PlacedUnder<PackageBox>(*GameManager::Instance->SaveObjectRoot);
}

// `at` throws if the item's shop index is out of range.
const ShopManager& ShopOf(const DataObject_Item& item) {
  return *GameManager::Instance->ShopManagerList.at(item.ShopIndex);
}

/// Each shop is furnished as the full store is, one spot after another.
std::optional<FullStore::Spot> FreeSpotFor(const DataObject_Item& facility) {
  return FullStore::FreeSpot(facility.Title, ShopOf(facility));
}

/// For each kind of slot, the boxes that are on their way or waiting to be unpacked.
std::map<std::string, int> BoxesToCome() {
  // Boxes that hold no goods, such as furniture, are not counted, because they fill no slot.
  std::map<std::string, int> boxes;
  const auto count = [&](const std::string& title) {
    if (const auto* goods = GameManager::Find<GoodsItem>(title)) ++boxes[goods->PlaceName];
  };
  for (const auto& box : Boxes()) count(box->PackageName);
  // The part of a parcel's text before the first `&` is its title.
  for (const std::string& parcel : ExpressageManager::Instance->PackageList) count(TolvoCore::Split(parcel, '&')[0]);
  return boxes;
}

}  // namespace

// Decides by what is in the box: unknown contents are thrown away, a facility goes to its free
// spot, goods go to an empty slot, and whatever has no place is put down. Gives true whenever a
// box was held, even if the chore failed, so `Work` starts nothing else in that turn.
bool Shopkeeper::UseHeldBox() {
  const Handle<PackageBox> box = PlayerBot::Hands().TargetPackageBox;
  if (!box) return false;
  const std::string title = box->PackageName;
  const DataObject_Item* item = GameManager::TryGetDataObject_Item(title);
  // The cast gives null both for a facility and for an unknown item, which the branches below tell
  // apart.
  const auto* goods = dynamic_cast<const GoodsItem*>(item);

  if (!item) {
    Did(_bot.ThrowAway(), "throw a box away");
  } else if (const auto spot = goods ? std::nullopt : FreeSpotFor(*item)) {
    // Litter may fall on the spot while it walks there.
    Did(_bot.PlaceAt(spot->Position, spot->Yaw) || !FullStore::Fits(title, *spot), "place " + title);
  } else if (const Handle<ShelfPoint> slot = goods ? SlotFor(*goods) : Handle<ShelfPoint>()) {
    const int units = _bot.Stock(slot);
    // Makes up for the bot's speed: 8 units cost a further 2 seconds, cut short at midnight.
    _bot.WaitUntil(IsMidnight, static_cast<float>(units) * SecondsPerUnit);
    Did(units > 0, "stock " + title);
  } else {
    Did(_bot.PutDown(), "put down " + title);
  }
  return true;
}

bool Shopkeeper::FetchBox() {
  auto boxes = Boxes();
  // Leaves out boxes that `UseHeldBox` could only put down again; otherwise the same box would be
  // fetched over and over. Boxes with unknown contents stay in, to be thrown away.
  std::erase_if(boxes, [](const Handle<PackageBox>& box) {
    const DataObject_Item* item = GameManager::TryGetDataObject_Item(box->PackageName);
    const auto* goods = dynamic_cast<const GoodsItem*>(item);
    return goods ? !SlotFor(*goods) : item && !FreeSpotFor(*item);
  });
  const Handle<PackageBox> box = Nearest(boxes);
  if (box) Did(_bot.Fetch(box), "fetch " + box->PackageName);
  // True as soon as there was a box to go for, even if fetching it failed.
  return static_cast<bool>(box);
}

bool Shopkeeper::PickUpLitter() {
  const GameManager& game = *GameManager::Instance;
  auto pieces = PlacedUnder<Rubbish>(*game.SaveObjectRoot);
  // With staff in the first shop, only litter of at least `NeglectedLitter` is picked up here;
  // without staff, all of it.
  if (IsStaffed(*game.ShopManagerList.front())) {
    std::erase_if(pieces, [](const Handle<Rubbish>& piece) { return piece->LiveTime < NeglectedLitter; });
  }
  const Handle<Rubbish> piece = Nearest(pieces);
  if (!piece) return false;
  _bot.Use(piece->GetNode(), 1);
  // The handle empties when the piece is gone, so this checks the result and not the press. A
  // failure gives false, and `Work` goes on to other chores.
  return Did(!piece, "pick up litter");
}

bool Shopkeeper::ClearTable() {
  std::vector<Handle<DiningTable>> dirty;
  for (const auto& shop : GameManager::Instance->ShopManagerList) {
    // Tables in a staffed shop are left to the clerk.
    if (IsStaffed(*shop)) continue;
    std::ranges::copy_if(PlacedUnder<DiningTable>(*shop->SaveObjectRoot), std::back_inserter(dirty),
                         &DiningTable::IsDirty);
  }
  const Handle<DiningTable> table = Nearest(dirty);
  return table && Did(_bot.Use(table->GetNode(), 1), "clear a table");
}

bool Shopkeeper::OrderGoods() {
  for (const auto& shop : GameManager::Instance->ShopManagerList) {
    const Items list = ShoppingList(*shop);
    // Only the first shop with something to buy is served. The others wait for a later turn, when
    // its boxes count as coming.
    if (!list.empty()) return Order(*shop, list);
  }
  return false;
}

/// The empty slots that no clerk will see to.
std::vector<Handle<ShelfPoint>> Shopkeeper::SlotsToStock(const ShopManager& shop) {
  std::vector<Handle<ShelfPoint>> slots;
  for (const auto& shelf : PlacedUnder<Shelf>(*shop.SaveObjectRoot)) {
    for (const auto& slot : shelf->ShelfPoints) {
      // In a staffed shop a slot counts only while no goods are assigned to it; elsewhere one that
      // has sold out counts as well.
      if (IsStaffed(shop) ? slot->ItemName.empty() : !slot->IsStocked()) slots.push_back(slot);
    }
  }
  return slots;
}

Handle<ShelfPoint> Shopkeeper::SlotFor(const GoodsItem& goods) {
  // Slots are searched only in the shop that the goods belong to, and then narrowed to the
  // matching kind.
  auto slots = SlotsToStock(ShopOf(goods));
  std::erase_if(slots, [&](const auto& slot) { return slot->PlaceName != goods.PlaceName; });
  return Nearest(slots);
}

/// A box for each empty slot that has none coming, as far as the gold goes.
Shopkeeper::Items Shopkeeper::ShoppingList(const ShopManager& shop) {
  Items list;
  std::map<std::string, int> coming = BoxesToCome();
  int budget = SpareGold();
  for (const auto& slot : SlotsToStock(shop)) {
    // Each box on its way covers one slot: with 2 coming and 3 empty slots of a kind, the first
    // two are skipped and the third gets an order. A kind with none coming starts at 0.
    if (coming[slot->PlaceName]-- > 0) continue;
    auto range = GameManager::Instance->data->All<GoodsItem>();
    std::erase_if(range, [&](const GoodsItem* goods) { return goods->PlaceName != slot->PlaceName; });
    // The running count deals the goods out in turn: with 3 to choose from, a count of 4 gives
    // index 1.
    const GoodsItem* goods = range.at(_dealt[slot->PlaceName] % range.size());
    // The first box that is too dear ends the list, even if a cheaper one would follow.
    if ((budget -= goods->Gold) < 0 || list.size() == LargestOrder) break;
    // Counted only once the box is sure to be listed, so goods that were too dear are the next
    // choice for this kind of slot.
    ++_dealt[slot->PlaceName];
    list.push_back(goods);
  }
  return list;
}

}  // namespace kelvaro
