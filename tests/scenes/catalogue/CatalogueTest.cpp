/*
 * Writes small catalogues into a content folder, loads them and checks what comes out: names,
 * descriptions and displays of good records, and the wording of the refusal for bad ones. The
 * tests start from the valid Cola and Shelf records, change fields with `With` and pass the result
 * to `Load`, which writes the file and reads it back through the real loader. The last fixture
 * does without that folder and checks the shipped content.
 */
#include <map>

#include "engine/data/ContentFiles.h"
#include "engine/data/JsonWriter.h"
#include "engine/graphics/ModelRenderer.h"
#include "game/Scripts/Interact/PlacePoint/PlacePoint_Item.h"
#include "game/catalogue/Goods/GoodsItem.h"
#include "scenes/catalogue/CatalogueLoader.h"
#include "tests/support/WorldTest.h"

namespace kelvaro {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Fields = std::map<std::string, std::string>;

// Values are raw JSON, so a text carries its own quotes and a test can put a value of another type
// in its place.
const Fields Cola{{"Kind", R"("GoodsItem_Supermarket")"},
                  {"Title", R"("Cola")"},
                  {"ShopIndex", "1"},
                  {"Gold", "25"},
                  {"Quantity", "10"},
                  {"Profit", "3"},
                  {"PlaceName", R"("Grocery")"},
                  {"Model", R"("Can")"},
                  {"Places", "[3, 1, 2]"}};
const Fields Shelf{{"Kind", R"("FacilityItem_Supermarket")"},
                   {"Title", R"("Shelf")"},
                   {"Icon", R"("model:Can")"},
                   {"ShopIndex", "1"},
                   {"Gold", "100"},
                   {"PlaceNames", R"(["Grocery"])"}};

// `insert` leaves keys that are already there, so the changes win and the record fills in the
// rest: With(Cola, {{"Quantity", "0"}}) keeps the 0 and takes the other eight fields from Cola.
Fields With(const Fields& record, Fields changes) {
  changes.insert(record.begin(), record.end());
  return changes;
}

/// A content folder with one model, two kinds of slot and a few texts.
class CatalogueTest : public WorldTest {
 protected:
  // The folder has to be set before texts and models are loaded from it. What is missing here
  // counts too: there is no text for Untold, no model Bottle and no slot Roof, and the refusals
  // below rely on that.
  CatalogueTest() {
    Data.Write("palette.json", R"({"white": "#ffffff"})");
    Data.Write("slots.json", R"({"Grocery": [0.9, 0.3, 0.4], "Hanging": [0.2, 0.8, 0.4]})");
    Data.Write("models/can.json",
               R"({"Can": {"parts": [{"box": [0.1, 0.2, 0.1], "at": [0, 0.1, 0], "color": "white"}]}})");
    Data.Write("texts/test/all.json", R"({"Cola.Name": "可乐", "Cola.Description": "{0} on {1}",
      "Shelf.Name": "货架", "Shelf.Description": "{0} to {1}", "Rack.Name": "铁架", "Rack.Description": ""})");
    ContentFiles::SetFolder(Data.Path());
    Localization::Load("test");
    Models::Load();
  }

  std::shared_ptr<const CatalogueLibrary> Load(const std::vector<Fields>& records) {
    JsonWriter file;
    file.BeginList();
    for (const Fields& record : records) {
      file.BeginRecord();
      for (const auto& [name, value] : record) file.Key(name).Raw(value);
      file.EndRecord();
    }
    Data.Write("catalogue/items.json", file.EndList().Take());
    // Two shops, so a ShopIndex of 1 is accepted and 2 is refused.
    return LoadCatalogue(2);
  }

  PlacePoint_Item& DisplayOf(const Fields& goods) {
    return *Instantiate<PlacePoint_Item>(Load({goods})->Find<GoodsItem>("Cola")->Prefab, Scenes::Root());
  }
};

// Rack is Shelf under another title, so both take Grocery goods and are listed in the order of
// their records. Without a facility the list is empty and the description ends after "on ".
TEST_F(CatalogueTest, GoodsAreNamedPricedAndDescribedWithTheFacilitiesThatTakeThem) {
  const auto library = Load({Shelf, Cola, With(Shelf, {{"Title", R"("Rack")"}})});
  const auto* cola = library->Find<DataObject_Item>("Cola");
  EXPECT_EQ(cola->GetName(), "可乐*10");
  EXPECT_EQ(cola->GetProfit(), 5);
  EXPECT_EQ(cola->GetDes(), "3 on 货架、铁架");
  EXPECT_EQ(Load({Cola})->Find<GoodsItem>("Cola")->GetDes(), "3 on ");
}

// The two profits fill {0} and {1}. `OfKind` wants the full kind, as the shorter "FacilityItem"
// finds nothing.
TEST_F(CatalogueTest, AGameMachineIsListedOnlyUnderItsOwnKindAndDescribesItsTakings) {
  const auto library = Load({With(Shelf, {{"Kind", R"("FacilityItem_GameRoom")"}, {"Profit", "[20, 40]"}})});
  EXPECT_EQ(library->Find<DataObject_Item>("Shelf")->GetDes(), "20 to 40");
  EXPECT_EQ(library->Find<GoodsItem>("Shelf"), nullptr);
  EXPECT_EQ(library->OfKind<DataObject_Item>("FacilityItem_GameRoom").size(), 1U);
  EXPECT_TRUE(library->OfKind<DataObject_Item>("FacilityItem").empty());
}

TEST_F(CatalogueTest, ABadRecordIsRefusedByFileRecordAndField) {
  // Each case spoils one field of a record that is otherwise good, so nothing else in it can be
  // what is refused. Of two records titled Cola it is the second, [1], that is blamed.
  const std::vector<std::pair<std::vector<Fields>, std::string>> cases{
      {{Cola, With(Shelf, {{"Title", R"("Cola")"}})}, "[1](Cola).Title"},
      {{With(Cola, {{"Title", R"("A&B")"}})}, "(A&B).Title"},
      {{With(Cola, {{"Title", R"("A/B")"}})}, "(A/B).Title"},
      {{With(Cola, {{"Title", R"("Untold")"}})}, "(Untold).ItemName"},
      {{With(Cola, {{"Kind", R"("Toy")"}})}, "(Cola).Kind"},
      {{With(Cola, {{"Quantity", "0"}})}, "(Cola).Quantity"},
      {{With(Cola, {{"Profit", "0"}})}, "(Cola).Profit"},
      {{With(Cola, {{"ShopIndex", "2"}})}, "(Cola).ShopIndex"},
      {{With(Cola, {{"ShopIndex", "-2"}})}, "(Cola).ShopIndex"},
      {{With(Cola, {{"Model", R"("Bottle")"}})}, "(Cola).Model"},
      {{With(Cola, {{"PlaceName", R"("Roof")"}})}, "(Cola).PlaceName"},
      {{With(Cola, {{"Places", "[3, 2, 2]"}})}, "(Cola).Places"},
      {{With(Cola, {{"SortIten", "1"}})}, "(Cola).SortIten"},
      {{With(Shelf, {{"Quantity", "2"}})}, "(Shelf).Quantity"},
      {{With(Shelf, {{"Icon", R"("model:Bottle")"}})}, "(Shelf).Icon"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Load(bad.first); },
                ThrowsMessage<DataError>(AllOf(HasSubstr("items.json"), HasSubstr(bad.second))));
  }
}

TEST_F(CatalogueTest, ARefusalQuotesOnlyTheStartOfALongValueAndStillNamesFileRecordAndField) {
  const std::string huge(std::size_t{1} << 22, 'x');
  // Four million characters must come down to forty and an ellipsis, in the record's name as well
  // as in the value or field quoted.
  const std::string start = std::string(40, 'x') + "…";
  const std::vector<std::pair<Fields, std::string>> cases{
      {With(Cola, {{"Kind", '"' + huge + '"'}}), "[0](Cola).Kind: there is no kind of record \"" + start + '"'},
      {With(Cola, {{"PlaceName", '"' + huge + '"'}}), "[0](Cola).PlaceName: there is no kind of slot \"" + start + '"'},
      {With(Cola, {{"Title", '"' + huge + '"'}}), "[0](" + start + ").ItemName: there is no text \"" + start},
      {With(Cola, {{huge, "1"}}), "[0](Cola)." + start + ": is not a field"},
  };
  for (const auto& [record, refusal] : cases) {
    try {
      Load({record});
      ADD_FAILURE() << refusal;
    } catch (const DataError& failure) {
      const std::string_view line = failure.what();
      EXPECT_LT(line.size(), 500U) << refusal;
      EXPECT_THAT(line, AllOf(HasSubstr("items.json: "), HasSubstr(refusal)));
    }
  }
}

TEST_F(CatalogueTest, ADanglingTemplateIsRefusedOnceAllAreRegistered) {
  // Loading lets an unregistered prefab pass; it is the separate check, made once templates are
  // registered, that refuses it.
  Load({Shelf});
  Templates::Register("Tools/PlaceItem", [](Node&) {});
  EXPECT_THAT(CheckCatalogueTemplates, ThrowsMessage<DataError>(HasSubstr("items.json: [0](Shelf).Prefab")));
  Templates::Register("Prefabs/Facility/Shelf", [](Node&) {});
  EXPECT_NO_THROW(CheckCatalogueTemplates());
}

TEST_F(CatalogueTest, ADisplayFillsItsBackRowFirst) {
  PlacePoint_Item& display = DisplayOf(Cola);
  // Places of 3, 1 and 2 make 3 * 1 * 2 = 6 units, and showing three must fill just the places
  // with a negative z.
  ASSERT_EQ(display.Items.size(), 6U);
  display.ShowQuantityItems(3);
  for (const auto& unit : display.Items) EXPECT_EQ(unit->ActiveSelf(), unit->Position().z < 0);
}

TEST_F(CatalogueTest, HangingGoodsOverlapWithinTheirSlotAndReachItsRail) {
  for (const auto& unit : DisplayOf(With(Cola, {{"PlaceName", R"("Hanging")"}})).Items) {
    // The slot is 0.8 high and the can 0.2, so a can whose top is at the rail has its base at 0.6.
    EXPECT_NEAR(unit->Position().y, 0.6f, 1e-4f);
    // Half of what the slot is wider than the can, (0.2 - 0.1) / 2 = 0.05, with a little to spare
    // for rounding. Three cans side by side would need 0.3, hence the overlap.
    EXPECT_LE(std::abs(unit->Position().x), 0.0501f);
  }
}

class ShippedCatalogue : public WorldTest {};

TEST_F(ShippedCatalogue, EveryGoodCanBeStockedCarriedAndTakenAway) {
  Localization::Load("zh-Hans");
  Models::Load();
  // The number of shops comes from the shipped file, so ShopIndex is held to the real limit.
  const auto library =
      LoadCatalogue(static_cast<int>(ContentFiles::Read("shops.json")["ShopManagerList"].Items().size()));
  for (const char* title : {"长椅", "超市小型货架", "沐浴露", "洗发水", "食用油", "汉堡物料"}) {
    ASSERT_NE(library->Find<DataObject_Item>(title), nullptr) << title;
  }
  for (const GoodsItem* goods : library->All<GoodsItem>()) {
    SCOPED_TRACE(goods->Title);
    EXPECT_FALSE(goods->DesNeedItem.empty());
    EXPECT_NE(Templates::Build(goods->GoodsHandItem)->Children().at(0)->Get<ModelRenderer>(), nullptr);
    // Packaging belongs to the desserts and 汉堡物料 alone; other goods must have none.
    const bool takenAway = library->Find<GoodsItem_Dessert>(goods->Title) || goods->Title == "汉堡物料";
    EXPECT_EQ(static_cast<bool>(goods->PackHandItem), takenAway);
  }
}

}  // namespace
}  // namespace kelvaro
