/*
 * Reads the leases from shops.json, checks them and copies them onto the shop managers. ReadLists
 * reads both lists through ReadTerms and then makes the checks that need a whole list. A bad value
 * is reported through Fail on the JSON entry at fault, so the message can point to its place.
 * ApplyTo is the later step that hands one entry's terms to a ShopManager.
 */
#include "scenes/mall/ShopTerms.h"

#include <set>

#include "game/Scripts/NPC/Client/ClientCharacter.h"

namespace kelvaro {
namespace {

constexpr int HighestTier = 4;
constexpr int MostPeople = 999;
constexpr int MostGold = 1'000'000;

Tolvo::ItemType ReadItemType(const Json& json) {
  json.AllowOnly({"Icon", "ItemTypeLocalized", "ItemTypeScript"});
  return {json["Icon"].As<Sprite>(), json["ItemTypeLocalized"].As<LocalizedText>(),
          json["ItemTypeScript"].As<std::string>()};
}

ShopTerms ReadTerms(const Json& json) {
  json.AllowOnly({"FileName", "ShopNameLocalized", "ShopIcon", "IsSigned", "SOC", "MaxPeople", "InitialFee", "RentCost",
                  "HalfOtherCost", "ItemTypes"});
  ShopTerms terms{.FileName = json["FileName"].As<std::string>(),
                  .Name = json["ShopNameLocalized"].As<LocalizedText>(),
                  .Icon = json["ShopIcon"].As<Sprite>(),
                  .IsSigned = json["IsSigned"].Or(false),
                  .SOC = json["SOC"].Between(0, HighestTier),
                  .MaxPeople = json["MaxPeople"].Between(0, MostPeople),
                  .InitialFee = json["InitialFee"].Between(0, MostGold),
                  .RentCost = json["RentCost"].Between(0, MostGold),
                  .HalfOtherCost = json["HalfOtherCost"].Between(0, MostGold),
                  .ItemTypes = {}};
  // The list starts empty above and is filled here, in the file's order.
  for (const Json& type : json["ItemTypes"].Items()) terms.ItemTypes.push_back(ReadItemType(type));

  // The lease page shows the advertisement halving the other costs, while the settlement halves the rent.
  if (terms.HalfOtherCost != terms.RentCost) json["HalfOtherCost"].Fail("must equal RentCost");
  return terms;
}

}  // namespace

// Appends to both vectors, which must come in empty: the checks below pair `shops[i]` with the
// i-th entry of the file.
void ShopTerms::ReadLists(const Json& file, std::vector<ShopTerms>& shops, std::vector<ShopTerms>& otherShops) {
  // One set serves both lists, so a FileName in the first cannot come back in the second either.
  std::set<std::string> saveKeys;
  const auto read = [&](const Json& list, std::vector<ShopTerms>& into) {
    for (const Json& json : list.Items()) {
      into.push_back(ReadTerms(json));
      if (!saveKeys.insert(into.back().FileName).second) json["FileName"].Fail("is used twice");
    }
  };
  file.AllowOnly({"ShopManagerList", "OtherShopManagerList"});
  read(file["ShopManagerList"], shops);
  read(file["OtherShopManagerList"], otherShops);
  // Must come before the calls to front() below, which need at least one entry.
  if (shops.empty()) file["ShopManagerList"].Fail("expected the service area first");

  const std::vector<Json> listed = file["ShopManagerList"].Items();
  if (!shops.front().IsSigned) listed.front()["IsSigned"].Fail("must be true: the service area has no door to sign at");
  // Starts at 1 because the service area at 0 is no shop that customers call by name. The other
  // shops are not checked against those names.
  for (std::size_t i = 1; i < shops.size(); ++i) {
    if (!ClientCharacter().Names().HasCall(shops[i].FileName))
      listed[i]["FileName"].Fail("is no shop that customers know");
  }
}

// Overwrites the manager's terms, IsSigned included. BuildShopUnit takes the sign's text and the
// door's state from the manager, so apply the terms before it.
void ShopTerms::ApplyTo(ShopManager& shop) const {
  shop.FileName = FileName;
  shop.ShopNameLocalized = Name;
  shop.ShopIcon = Icon;
  shop.IsSigned = IsSigned;
  shop.SOC = SOC;
  shop.MaxPeople = MaxPeople;
  shop.InitialFee = InitialFee;
  shop.RentCost = RentCost;
  shop.HalfOtherCost = HalfOtherCost;
  shop.ItemTypes = ItemTypes;
}

}  // namespace kelvaro
