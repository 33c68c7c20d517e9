/*
 * Puts up what can be bought, one piece at a time, and checks it against the catalogue and the
 * physics of the scene: users have room to stand, and slots can be aimed at from there. Broken
 * records are checked separately, by writing them to a content folder and reading the complaint.
 */
#include "scenes/facilities/FacilityTemplates.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/ContentFiles.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/Scripts/Interact/InteractItem.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "game/catalogue/Goods/GoodsItem.h"
#include "tests/support/store/FacilityTest.h"

namespace kelvaro {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class FacilityTemplatesTest : public FacilityTest {
 protected:
  // Goods are items in the same catalogue, so they are taken out by type and the facilities
  // remain.
  static std::vector<const DataObject_Item*> Buyable() {
    std::vector<const DataObject_Item*> items = Game().data->All<DataObject_Item>();
    std::erase_if(items, [](const auto* item) { return dynamic_cast<const GoodsItem*>(item) != nullptr; });
    return items;
  }
};

TEST_F(FacilityTemplatesTest, WhatIsBoughtIsSavedUnderItsOwnTemplateAndLeavesItsUsersRoomToStand) {
  for (const DataObject_Item* item : Buyable()) {
    SCOPED_TRACE(item->Title);
    const FacilityShape* shape = FindFacilityShape(item->Title);
    ASSERT_NE(shape, nullptr);
    Node& facility = Put<SaveObjectClass>(item->Title).GetNode();
    // A ResourceName of "Facility/Shelf" has to go with the path "Prefabs/Facility/Shelf".
    EXPECT_EQ("Prefabs/" + facility.Get<SaveObjectClass>()->ResourceName, item->Prefab.Path);
    EXPECT_EQ(item->Icon, Sprite::OfModel(shape->Body->Name));
    for (const auto& child : facility.Children()) {
      if (child->Name != "Stand") continue;
      // The footprint is in the facility's own space and the overlap test in the world's, hence
      // the two kinds of position.
      EXPECT_TRUE(shape->Footprint.Contains(child->LocalPosition()));
      EXPECT_TRUE(Physics::OverlapBox({child->Position(), Vec3(0.4f)}, Layers::Ground).empty());
    }
    // Gone before the next one is put up, so that its colliders do not get into the next one's
    // checks.
    facility.Destroy();
  }
}

TEST_F(FacilityTemplatesTest, EverySlotIsOfAnAdvertisedKindAndCanBeAimedAtFromInFront) {
  for (const DataObject_Item* item : Buyable()) {
    Node& facility = Put<SaveObjectClass>(item->Title, 90).GetNode();
    for (const ShelfPoint* slot : facility.FindAll<ShelfPoint>()) {
      SCOPED_TRACE(item->Title);
      const auto sellsHere = [&](const GoodsItem* goods) {
        return goods->PlaceName == slot->PlaceName && std::ranges::count(goods->DesNeedItem, item) == 1;
      };
      EXPECT_TRUE(std::ranges::any_of(Game().data->All<GoodsItem>(), sellsHere));

      const Vec3 stand = slot->_Shelf->GetInteractivePos(*slot);
      // The eye is 1.2 further out from the slot than the standing point, and 1.55 above it: with
      // the slot at z 0 and the stand at z 1, it is at z 2.2.
      const Vec3 eye = stand + glm::normalize(Flat(stand - slot->Position())) * 1.2f + WorldUp * 1.55f;
      const Vec3 aim = glm::normalize(slot->Box->Position() - eye);
      const auto stocking = Physics::Raycast(eye, aim, 5, Layers::Ground | MaskOf(Layers::ShelfPoint));
      // The ray stops at ground as well, so a board in front of the slot makes the result null and
      // the check fails.
      EXPECT_EQ(stocking ? stocking->Get<ShelfPoint>() : nullptr, slot);
      const auto looking = Physics::Raycast(eye, aim, 5, Layers::Lookable);
      EXPECT_EQ(looking ? looking->Get<InteractItem>() : nullptr, facility.Get<InteractItem>());
    }
    facility.Destroy();
  }
}

TEST_F(FacilityTemplatesTest, AMistakeInARecordIsNamedAtTheStart) {
  // The third and fourth records have no stands either, yet the complaint must be about the other
  // mistake.
  const std::pair<const char*, const char*> cases[] = {
      {R"("PlaceName": "Grocery", "Slots": [[0,0,0], [1,0,0]], "Stands": [{"At": [0,0,1], "Slots": [0]}])",
       "Slots[1]: no standing point lists this slot"},
      {R"("PlaceName": "Grocery", "Slots": [[0,0,0]], "Stands": [{"At": [0,0,1], "Slots": [0, 1]}])",
       "Stands[0].Slots[1]"},
      {R"("PlaceName": "Grocery", "Slots": [[0,0]], "Stands": [])", "Slots[0]: expected [x, y, z]"},
      {R"("PlaceName": "Garden", "Slots": [[0,0,0]], "Stands": [])", "PlaceName: there is no kind of slot"},
      {R"("PlaceName": "Grocery", "Slots": [[0,0,0]], "Stands": [{"At": [0,0,1], "Slots": [0]}], "Wieght": 1)",
       "Wieght"},
  };
  const TempFolder content;
  ContentFiles::SetFolder(content.Path());
  for (const auto& [fields, complaint] : cases) {
    content.Write(
        "facilities/bad.json",
        fmt::format(R"([{{"Title": "Odd", "Class": "Shelf", "Model": "Bench", "Solid": [1,1,1], {}}}])", fields));
    EXPECT_THAT([] { RegisterFacilityTemplates(Game().data); },
                ThrowsMessage<DataError>(AllOf(HasSubstr("bad.json"), HasSubstr("Odd"), HasSubstr(complaint))));
  }
}

}  // namespace
}  // namespace kelvaro
