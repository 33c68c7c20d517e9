// How the shopkeeper grows the mall: the stages of saves/shopkeeper-plan.json, each as soon as the gold allows.
#include <algorithm>
#include <functional>

#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/StockClerkClass.h"
#include "game/catalogue/PublicityItem.h"
#include "tests/support/store/FullStore.h"
#include "tests/support/store/Shopkeeper.h"

namespace kelvaro {
namespace {

/// On top of the night's bills, so that there is always something to restock with.
constexpr int WorkingGold = 500;

template <class Record>
const Record& ReadRecord(const Json& title) {
  // The lookup goes by title, and a title that finds nothing fails on the plan's own entry, so a
  // misspelt plan stops while it is being read and not days into a game.
  const Record* record = GameManager::Find<Record>(title.As<std::string>());
  if (!record) title.Fail("is not in the catalogue");
  return *record;
}

// Matches the plan's name against the shops' FileName. The reference returned is to the shop
// itself and not to the local list, so goals can hold on to it after the list is gone.
ShopManager& ReadShop(const Json& name) {
  const auto shops = GameManager::Instance->AllShops();
  const auto shop = std::ranges::find(shops, name.As<std::string>(), &ShopManager::FileName);
  if (shop == shops.end()) name.Fail("is not a shop");
  return **shop;
}

// One unlocked kind is enough, and an equal SOC counts: a shop of SOC 3 is served by a kind of 3
// but not by one of 2.
bool HasCustomersFor(const ShopManager& shop) {
  return std::ranges::any_of(ClientManager::Instance->UnlockNames, [&](const std::string& kind) {
    return GameManager::TryGetCharacterItem(kind)->SOC >= shop.SOC;
  });
}

}  // namespace

void Shopkeeper::ReadPlan() {
  const Json plan = Json::ReadFile(FullStore::Folder() / "shopkeeper-plan.json");
  for (const Json& stage : plan.Items()) _plan.push_back(ReadStage(stage));
}

// Goals are added in the order of the blocks below, whatever the order in the JSON, and Invest
// works through them from the front. A shop is therefore leased before it is stocked, and stocked
// before anyone is hired.
Shopkeeper::Stage Shopkeeper::ReadStage(const Json& fields) {
  fields.AllowOnly({"Name", "Shop", "Campaign", "Lease", "Buy", "Hire", "Escalator"});
  Stage stage{fields["Name"].As<std::string>(), {}};
  ShopManager& shop = ReadShop(fields["Shop"]);
  const auto add = [&](int price, std::function<bool()> attempt) {
    stage.Goals.push_back({price, std::move(attempt)});
  };

  if (fields["Campaign"]) {
    const auto& campaign = ReadRecord<PublicityItem>(fields["Campaign"]);
    // Once, and then again for as long as nobody rich enough for the shop has been discovered.
    add(campaign.Gold, [this, &campaign, &shop, bought = false]() mutable {
      // The flag lives inside the stored goal and survives from one attempt to the next. A first
      // attempt may buy the campaign and still return false; the goal then stays in front, and
      // later attempts buy again only once AdvertisingTime has run down to 0.
      if (bought && HasCustomersFor(shop)) return true;
      if (ClientManager::Instance->AdvertisingTime <= 0 && Advertise(campaign.Title)) bought = true;
      return bought && HasCustomersFor(shop);
    });
  }
  if (fields["Lease"]) add(shop.InitialFee + shop.RentCost, [this, &shop] { return Lease(shop); });
  if (fields["Buy"]) {
    Items items;
    // The goal is priced as one order: titles of 30 and 50 gold make a goal of 80.
    int price = 0;
    for (const Json& title : fields["Buy"].Items()) {
      price += items.emplace_back(&ReadRecord<DataObject_Item>(title))->Gold;
    }
    // The list is captured by value because it is local to this block; the shop is captured by
    // reference.
    add(price, [this, &shop, items] { return Order(shop, items); });
  }
  if (fields["Hire"]) {
    // Grades count from 1 in the plan, so grade 1 is entry 0 of the station's list.
    const auto grade = static_cast<std::size_t>(fields["Hire"].As<int>());
    // The wage is paid on hiring, and again that night.
    add(2 * StationOf(shop)->StockClerkClasseList.at(grade - 1)->Gold,
        [this, &shop, grade] { return Hire(*StationOf(shop), grade); });
  }
  if (fields["Escalator"]) {
    Escalator& escalator = *ClientManager::Instance->Escalators.at(fields["Escalator"].As<int>());
    add(escalator.SignedGold + escalator.LabourGold, [this, &escalator] { return Repair(escalator); });
  }
  return stage;
}

// Achieves at most one goal per call, and tries it only when the spare gold covers everything left
// in the stage plus the reserve. With goals of 200 and 300 the first needs 1000 in hand, and the
// second then needs 800. A failed attempt leaves the goal in place for the next call.
bool Shopkeeper::Invest() {
  if (_plan.empty()) return false;
  Stage& stage = _plan.front();
  int price = WorkingGold;
  for (const Goal& goal : stage.Goals) price += goal.Price;
  if (price > SpareGold() || !stage.Goals.front().Attempt()) return false;

  stage.Goals.pop_front();
  if (stage.Goals.empty()) {
    // The name has to be noted before the pop, which destroys the stage that the reference points
    // to.
    _today.Achieved.push_back(stage.Name);
    _plan.pop_front();
  }
  return true;
}

}  // namespace kelvaro
