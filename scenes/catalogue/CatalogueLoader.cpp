/*
 * Turns the JSON records of the catalogue folder into typed objects in one library. A record's
 * "Kind" picks its maker, which fills the fields common to all kinds and then lets the `Read`
 * overload for the concrete type fill the rest. Goods and facilities may come in any order, so
 * goods are linked to the facilities for their place only after the last record. Template names
 * are checked in a separate step, because some templates are registered after the catalogue is
 * read.
 */
#include "scenes/catalogue/CatalogueLoader.h"

#include <fmt/format.h>

#include <map>

#include "engine/data/ContentFiles.h"
#include "game/catalogue/Character/CharacterItem.h"
#include "game/catalogue/Character/StockClerk_CharacterItem.h"
#include "game/catalogue/Decorate/DecorateItem.h"
#include "game/catalogue/Goods/GoodsItem.h"
#include "game/catalogue/PublicityItem.h"
#include "scenes/catalogue/GoodsTemplates.h"
#include "scenes/catalogue/RecordFields.h"

namespace kelvaro {
namespace {

// Serves one load: `Add` for each record, then `Finish`. The raw pointers in `_goods` and
// `_facilitiesByPlace` are taken while a record is still being read; they stay good because
// handing its `unique_ptr` to the library does not move the object.
class CatalogueReader {
 public:
  explicit CatalogueReader(int shopCount) : _shopCount(shopCount) {}

  void Add(const Json& json) {
    RecordFields fields(json);
    const auto kind = fields["Kind"].As<std::string>();
    const auto maker = Kinds().find(kind);
    if (maker == Kinds().end()) fields["Kind"].Fail("there is no kind of record \"{}\"", kind);

    std::unique_ptr<CatalogueObject> record = (this->*maker->second)(fields);
    // Must follow the maker, which by now has asked for each field its kind knows. "Kind" itself
    // counts as read through the lookup above.
    fields.RefuseUnread();
    if (!_library->Add(kind, std::move(record))) fields["Title"].Fail("is the title of another record too");
  }

  std::shared_ptr<const CatalogueLibrary> Finish() {
    // Goods whose place no facility names get an empty list here, not an error.
    for (GoodsItem* goods : _goods) goods->DesNeedItem = _facilitiesByPlace[goods->PlaceName];
    return _library;
  }

 private:
  using Maker = std::unique_ptr<CatalogueObject> (CatalogueReader::*)(RecordFields&);

  static const std::map<std::string, Maker>& Kinds();

  // The call to `Read` is resolved at compile time from `T`. A type without an overload of its
  // own, such as `GoodsItem_Fastfood`, falls back to the one for its base, here `GoodsItem`.
  template <class T>
  std::unique_ptr<CatalogueObject> Make(RecordFields& fields) {
    auto record = std::make_unique<T>();
    record->Title = fields.Title();
    record->ItemName = fields.Text("ItemName", "Name");
    record->ItemDescription = fields.Text("ItemDescription", "Description");
    Read(*record, fields);
    // Goods have an icon of their own model by now; any other record must name one.
    record->Icon = fields.Picture("Icon", record->Icon);
    return record;
  }

  // The highest index is one below the shop count, so with 5 shops `ShopIndex` may be at most 4,
  // or `NoShop`. Without "SortItem" the item keeps its default group.
  void ReadSale(DataObject_Item& item, RecordFields& fields) const {
    item.ShopIndex = fields["ShopIndex"].Between(DataObject_Item::NoShop, _shopCount - 1);
    if (const Json group = fields["SortItem"]) item.SortItem = group.Between(0, DataObject_Item::SortGroups - 1);
    item.Gold = fields.AtLeast("Gold", 0);
  }

  void ReadPlaceable(DataObject_Item& item, RecordFields& fields) const {
    ReadSale(item, fields);
    // A discarded box refunds half the price for every unit in it.
    if (fields["Quantity"].Or(1) != 1) fields["Quantity"].Fail("must be 1: a box holds one thing to place");
    // A record titled "Lamp" that has no "Prefab" field refers to "Prefabs/Facility/Lamp".
    item.Prefab = fields.TemplatePath("Prefab", "Prefabs/Facility/" + item.Title);
    item.HandItemPlacePrefab = fields.TemplatePath("HandItemPlacePrefab", "Tools/PlaceItem");
  }

  void Read(DecorateItem& decoration, RecordFields& fields) const { ReadPlaceable(decoration, fields); }

  void Read(FacilityItem& facility, RecordFields& fields) {
    ReadPlaceable(facility, fields);
    // One facility may serve several places and is filed under each. Without "PlaceNames" it is
    // never linked to goods.
    for (const std::string& place : fields["PlaceNames"].Or(std::vector<std::string>())) {
      _facilitiesByPlace[place].push_back(&facility);
    }
  }

  void Read(FacilityItem_GameRoom& machine, RecordFields& fields) {
    // The cast selects the overload for the base class; without it this method would call itself
    // endlessly.
    Read(static_cast<FacilityItem&>(machine), fields);
    machine.Profit = fields.Range("Profit", 0);
  }

  void Read(GoodsItem& goods, RecordFields& fields) {
    ReadSale(goods, fields);
    goods.Quantity = fields.AtLeast("Quantity", 1);
    goods.Profit = fields.AtLeast("Profit", 1);
    goods.PlaceName = fields["PlaceName"].As<std::string>();
    goods.HandItemPlacePrefab = fields.TemplatePath("HandItemPlacePrefab", "Tools/PlaceGoods");
    // Needs `PlaceName`, by which it finds the size of the slot, and sets the icon that `Make`
    // then uses as the fallback.
    RegisterGoodsTemplates(goods, fields, _slots);
    _goods.push_back(&goods);
  }

  void Read(GoodsItem_MusicShop& instrument, RecordFields& fields) {
    Read(static_cast<GoodsItem&>(instrument), fields);
    instrument.AnimationIndex = fields.AtLeast("AnimationIndex", 0);
  }

  static void Read(CharacterItem& customer, RecordFields& fields) {
    customer.LockSprite = fields.Picture("LockSprite", Sprite::Emoji("❓"));
    customer.SOC = fields.AtLeast("SOC", 0);
    customer.SCQ = fields.Range("SCQ", 1);
    // With no fallback the field is required, unlike the prefab of a facility.
    customer.Prefab = fields.TemplatePath("Prefab");
  }

  static void Read(StockClerk_CharacterItem& staff, RecordFields& fields) {
    staff.Gold = fields.AtLeast("Gold", 0);
    staff.Prefab = fields.TemplatePath("Prefab");
  }

  static void Read(PublicityItem& campaign, RecordFields& fields) {
    campaign.Publicity = fields.AtLeast("Publicity", 1);
    campaign.Gold = fields.AtLeast("Gold", 0);
    campaign.AD = fields.AtLeast("AD", 1);
  }

  int _shopCount;
  // Gives the size of each kind of slot, keyed by the same names that goods use in "PlaceName".
  Json _slots = ContentFiles::Read("slots.json");
  std::shared_ptr<CatalogueLibrary> _library = std::make_shared<CatalogueLibrary>();
  std::vector<GoodsItem*> _goods;
  std::map<std::string, std::vector<const FacilityItem*>> _facilitiesByPlace;
};

// The class name is both the "Kind" text in the content and the type that `Make` builds, so
// renaming a class also changes what records must say. A class left out of this table cannot be
// loaded.
const std::map<std::string, CatalogueReader::Maker>& CatalogueReader::Kinds() {
#define KIND(Class) \
  { #Class, &CatalogueReader::Make < Class> }
  static const std::map<std::string, Maker> Makers{
      KIND(GoodsItem),
      KIND(GoodsItem_Supermarket),
      KIND(GoodsItem_Fastfood),
      KIND(GoodsItem_Dessert),
      KIND(GoodsItem_ClothingShop),
      KIND(GoodsItem_DollShop),
      KIND(GoodsItem_JewelryStore),
      KIND(GoodsItem_FurnitureCity),
      KIND(GoodsItem_MusicShop),
      KIND(FacilityItem),
      KIND(FacilityItem_Supermarket),
      KIND(FacilityItem_Fastfood),
      KIND(FacilityItem_Dessert),
      KIND(FacilityItem_ClothingShop),
      KIND(FacilityItem_DollShop),
      KIND(FacilityItem_JewelryStore),
      KIND(FacilityItem_FurnitureCity),
      KIND(FacilityItem_MusicShop),
      KIND(FacilityItem_Service),
      KIND(FacilityItem_GameRoom),
      KIND(DecorateItem),
      KIND(DecorateItem_Service),
      KIND(CharacterItem),
      KIND(StockClerk_CharacterItem),
      KIND(PublicityItem),
  };
#undef KIND
  return Makers;
}

}  // namespace

// One reader takes all the files, so goods in one file can be linked to facilities in another.
std::shared_ptr<const CatalogueLibrary> LoadCatalogue(int shopCount) {
  CatalogueReader reader(shopCount);
  for (const Json& file : ContentFiles::ReadAll("catalogue")) {
    for (const Json& record : file.Items()) reader.Add(record);
  }
  return reader.Finish();
}

// Goes through the fields that `RecordFields::TemplatePath` set aside. Each was stored with its
// reference, so a failure can still point to the record that holds the wrong name.
void CheckCatalogueTemplates() {
  for (const auto& [field, reference] : World::Use<TemplateReferences>().Fields) {
    if (!reference) field.Fail("there is no template \"{}\"", reference.Path);
  }
}

}  // namespace kelvaro
