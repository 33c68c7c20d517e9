// A customer's save record, and the names under which its steps are saved and its entries called.
#include <algorithm>

#include "engine/data/SaveStore.h"
#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/NPC/Client/CharacterSaveInfo.h"
#include "game/Scripts/NPC/Client/ClientFixtures.h"

namespace kelvaro {
namespace {

// Turns a customer into a save record and back. Saving stores the name of the current step and the
// target it works on, but not how far the step has got. Loading restores the fields, drops a
// customer that can't be placed, and then starts the named step from its beginning, or ComeBack if
// CanResume refuses it. Both directions rely on Names(), whose strings must match what the steps
// write to LastCoroutine. A record that fails to parse becomes an empty one, so that loading goes
// on to its own checks.
Tolvo::CharacterSaveInfo ParseOrEmpty(const std::string& info) {
  try {
    return Json::Parse(info, "ResourceInfo").As<Tolvo::CharacterSaveInfo>();
  } catch (const DataError&) {
    return {};
  }
}

// Shops are matched by FileName. The first match wins, and an unknown name gives null, which the
// loader treats as having no target shop.
Handle<ShopManager> ShopNamed(const std::string& fileName) {
  const auto& shops = GameManager::Instance->ShopManagerList;
  const auto shop = std::ranges::find(shops, fileName, &ShopManager::FileName);
  return shop == shops.end() ? nullptr : *shop;
}

}  // namespace

// A customer saved three seconds into a five-second meal eats for the full five seconds after
// loading, since only the step's name is kept.
Tolvo::SaveObject ClientCharacter::GetSaveData() {
  Tolvo::CharacterSaveInfo saved{.SCQ = SCQ.x,
                                 .EscalatorIndex = TargetEscalatorIndex,
                                 .LastShopsName = LastShops,
                                 .BuyUIIDName = BuyUIID,
                                 .CoroutineName = LastCoroutine};
  // The title stays unset without a character item.
  if (_CharacterItem) saved.Title = _CharacterItem->Title;
  // UIID, index and item mean something only inside a shop, so they are left out when there is
  // none.
  if (TargetShop) {
    saved.TargetShopName = TargetShop->FileName;
    saved.TargetUIID = TargetUIID;
    saved.TargetIndex = TargetIndex;
    saved.BuyItem = BuyItem;
  }
  return RecordWith(ToJson(saved));
}

// The order matters: character and escalator are settled first, then the shop and its target, then
// the agent, and the step last, because it starts from all of these.
void ClientCharacter::LoadSaveData(const std::string& uiid, const std::string& info) {
  UIID = uiid;
  Tolvo::CharacterSaveInfo saved = ParseOrEmpty(info);
  SetCharacter(saved.Title.value_or(""));

  const ClientManager& traffic = *ClientManager::Instance;
  const bool knownEscalator = TolvoCore::HasIndex(traffic.Escalators, saved.EscalatorIndex);
  // An index that no longer fits the escalator list is replaced by a newly drawn one. A negative
  // result is caught by the check below.
  TargetEscalatorIndex = knownEscalator ? saved.EscalatorIndex : traffic.DrawEscalator();
  // Without a character, an escalator or the expected parent node the customer can't take part, so
  // it is removed before any step starts.
  if (!_CharacterItem || TargetEscalatorIndex < 0 || GetNode().Parent() != traffic.SaveObjectRoot) {
    Log::Warning("{}: {} {}: the record is damaged; the customer is left out", SaveStore::QuotedPath(), ResourceName,
                 ToJson(Excerpt(UIID)));
    return DestroyNode();
  }

  // A negative count is raised to 0: a saved -3 loads as 0, which MoveOn treats as nothing left to
  // buy.
  SCQ.x = std::max(saved.SCQ, 0);
  LastShops = std::move(saved.LastShopsName);
  BuyUIID = std::move(saved.BuyUIIDName);
  TargetShop = ShopNamed(saved.TargetShopName.value_or(""));
  // If the shop is not found, the saved target is ignored, and CanResume then accepts only the
  // steps on the escalator way.
  if (TargetShop) {
    TargetUIID = saved.TargetUIID.value_or("");
    TargetIndex = saved.TargetIndex;
    BuyItem = saved.BuyItem.value_or("");
  }

  // Enabled before a step starts, since the walking steps give the agent a destination straight
  // away. Steps that sit or play turn it off again themselves.
  Agent().SetEnabled(true);
  // Has to be set before CanResume, which judges the step by this field.
  LastCoroutine = saved.CoroutineName.value_or("");
  if (!CanResume()) return Start(ComeBack());
  // The step writes its name anew, so the one to start it by must be a copy.
  Start(std::string(LastCoroutine));
}

/// Whether the step in `LastCoroutine` exists, and has the shop and the slot that it needs.
bool ClientCharacter::CanResume() const {
  if (!Names().HasStep(LastCoroutine)) return false;
  // The escalator steps work without a shop, so they are accepted before the shop is looked at.
  if (IsOnEscalatorWay()) return true;
  if (!TargetShop) return false;
  // This step has no slot to check yet, but it needs an entry registered under the shop's file
  // name, such as "Dessert".
  if (LastCoroutine == "GoShop") return Names().HasCall(TargetShop->FileName);
  // Only a fixture that is present and lacks the slot rules the step out, because the steps index
  // their lists without a check. For a table with two seats, index 1 passes and index 2 does not.
  // A fixture that is missing altogether passes too, as the steps handle a null target themselves.
  return std::ranges::none_of(Fixtures<SaveObjectClass>(), [&](const auto& fixture) {
    return fixture->UIID == TargetUIID && !HasSlot(*fixture, TargetIndex);
  });
}

// Step entries are routines that can be saved and resumed; Call entries are plain functions named
// after a shop's file name. Renaming a Step leaves existing saves with an unknown name, and those
// customers go to ComeBack.
const NameTable& ClientCharacter::Names() const {
  // Built on the first call and shared by all customers. A step that is never recorded still has
  // to be listed if it is started by name, as GoToShelf does with "ConsumedSupermarket_Shelf".
  static const NameTable Table = NameTable()
                                     .Step("GoWay", &ClientCharacter::GoWay)
                                     .Step("GoWay_2", &ClientCharacter::GoWay_2)
                                     .Step("GoShop", &ClientCharacter::GoShop)
                                     .Step("ComeBack", &ClientCharacter::ComeBack)
                                     .Step("ComeBack_2", &ClientCharacter::ComeBack_2)
                                     .Step("ComeBack_3", &ClientCharacter::ComeBack_3)
                                     .Step("GoService_ATM", &ClientCharacter::GoService_ATM)
                                     .Step("WaitService_ATM", &ClientCharacter::WaitService_ATM)
                                     .Step("GoService_RestChair", &ClientCharacter::GoService_RestChair)
                                     .Step("WaitService_RestChair", &ClientCharacter::WaitService_RestChair)
                                     .Call("Supermarket", &ClientCharacter::Supermarket)
                                     .Step("GoSupermarket_Shelf", &ClientCharacter::GoSupermarket_Shelf)
                                     .Step("ConsumedSupermarket_Shelf", &ClientCharacter::ConsumedSupermarket_Shelf)
                                     .Step("GoWaitSupermarket", &ClientCharacter::GoWaitSupermarket)
                                     .Call("DollShop", &ClientCharacter::DollShop)
                                     .Step("GoDollShop_Shelf", &ClientCharacter::GoDollShop_Shelf)
                                     .Step("ConsumedDollShop_Shelf", &ClientCharacter::ConsumedDollShop_Shelf)
                                     .Call("JewelryStore", &ClientCharacter::JewelryStore)
                                     .Step("GoJewelryStore_Shelf", &ClientCharacter::GoJewelryStore_Shelf)
                                     .Step("ConsumedJewelryStore_Shelf", &ClientCharacter::ConsumedJewelryStore_Shelf)
                                     .Call("MusicShop", &ClientCharacter::MusicShop)
                                     .Step("GoMusicShop_Shelf", &ClientCharacter::GoMusicShop_Shelf)
                                     .Step("ConsumedMusicShop_Shelf", &ClientCharacter::ConsumedMusicShop_Shelf)
                                     .Call("FurnitureCity", &ClientCharacter::FurnitureCity)
                                     .Step("GoFurnitureCity_Shelf", &ClientCharacter::GoFurnitureCity_Shelf)
                                     .Step("ConsumedFurnitureCity_Shelf", &ClientCharacter::ConsumedFurnitureCity_Shelf)
                                     .Call("Dessert", &ClientCharacter::Dessert)
                                     .Step("GoDessert_Shelf", &ClientCharacter::GoDessert_Shelf)
                                     .Step("GoDessert_DiningTable", &ClientCharacter::GoDessert_DiningTable)
                                     .Step("WaitDessert_DiningTable", &ClientCharacter::WaitDessert_DiningTable)
                                     .Step("ConsumedDessert_Shelf", &ClientCharacter::ConsumedDessert_Shelf)
                                     .Call("Fastfood", &ClientCharacter::Fastfood)
                                     .Step("GoFastfood_PickupCounter", &ClientCharacter::GoFastfood_PickupCounter)
                                     .Step("GoFastfood_DiningTable", &ClientCharacter::GoFastfood_DiningTable)
                                     .Step("WaitFastfood_DiningTable", &ClientCharacter::WaitFastfood_DiningTable)
                                     .Step("ConsumedFastfood", &ClientCharacter::ConsumedFastfood)
                                     .Call("ClothingShop", &ClientCharacter::ClothingShop)
                                     .Step("GoClothingShop_Shelf", &ClientCharacter::GoClothingShop_Shelf)
                                     .Step("GoClothingShop_LockerRoom", &ClientCharacter::GoClothingShop_LockerRoom)
                                     .Step("WaitClothingShop_LockerRoom", &ClientCharacter::WaitClothingShop_LockerRoom)
                                     .Step("ConsumedClothingShop_Shelf", &ClientCharacter::ConsumedClothingShop_Shelf)
                                     .Call("GameRoom", &ClientCharacter::GameRoom)
                                     .Step("GoGameRoom_PlayStation", &ClientCharacter::GoGameRoom_PlayStation)
                                     .Step("WaitGameRoom_PlayStation", &ClientCharacter::WaitGameRoom_PlayStation);
  return Table;
}

}  // namespace kelvaro
