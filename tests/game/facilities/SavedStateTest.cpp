/*
 * Loads facilities from saved text and saves them again, comparing the two texts. Sound text must
 * return unchanged, the shorter lists of older grills and fryers are moved into today's slots, and
 * damaged text keeps its readable parts. The log is captured as well: the first two cases must
 * stay silent, the third must give one warning per facility.
 */
#include "tests/support/store/FacilityTest.h"

#include <fmt/format.h>

#include <algorithm>

namespace kelvaro {
namespace {

class SavedStateTest : public FacilityTest {
 protected:
  /// The small shelf's text, with this many units of body wash in its first slots.
  static std::string ShelfInfo(std::vector<int> units) {
    std::vector<std::string> slots(4, R"({"ItemName":"","Capacity":{"x":0,"y":0}})");
    // Four slots are the least, as on the small shelf; a longer list is kept so that a test can
    // write more slots than the shelf has.
    slots.resize(std::max(slots.size(), units.size()));
    for (std::size_t slot = 0; slot < units.size(); ++slot) {
      slots[slot] = fmt::format(R"({{"ItemName":"沐浴露","Capacity":{{"x":{},"y":10}}}})", units[slot]);
    }
    return fmt::format("[{}]", fmt::join(slots, ","));
  }
};

TEST_F(SavedStateTest, EveryStateComesBackWordForWord) {
  const std::pair<std::string, std::string> cases[] = {
      {"超市小型货架", ShelfInfo({3, 0})}, {"汉堡机", CookerInfo("汉堡机", {10, -1, 3, -1, -1, 0}, 7)},
      {"饮料机", "[1.0,0.5,0.0]"},         {"取餐台", R"({"food_1Activate":true,"food_2Activate":false})"},
      {"甜品圆桌", "[false,true]"},        {"ChangingRoom", "True"},
  };
  const LogCapture log(Log::Level::Warning);
  // Compared as text, so the order of fields and the way numbers are written count too.
  for (const auto& [title, info] : cases) EXPECT_EQ(InfoOf(Restore<SaveObjectClass>(title, info)), info);
  EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(SavedStateTest, AGrillOrFryerOfAnEarlierVersionComesBackAsItStoodWithoutAWarning) {
  const std::vector<int> none(4, Cooker::EmptySlot);
  // Builds today's text of twelve slots from three rows of four, front to back. Eight old values
  // fill the front and back rows. Six fill three places in each of these, so [10,1,2,3,4,5]
  // becomes 10,1,2,-1 in front and 3,4,5,-1 at the back. Four go to the middle row.
  const auto rows = [](std::vector<int> front, std::vector<int> middle, std::vector<int> back) {
    front.insert(front.end(), middle.begin(), middle.end());
    front.insert(front.end(), back.begin(), back.end());
    return ToJson(front);
  };
  const struct {
    std::string Title;
    std::string Saved;
    std::string Kept;
  } cases[] = {
      {"汉堡机", "[10,1,2,3,4,5,6,7]", rows({10, 1, 2, 3}, none, {4, 5, 6, 7})},
      {"薯条机", "[10,1,2,3,4,5,6,-1]", rows({10, 1, 2, 3}, none, {4, 5, 6, -1})},
      {"汉堡机", "[10,1,2,3,4,5]", rows({10, 1, 2, -1}, none, {3, 4, 5, -1})},
      {"薯条机", "[10,1,2,3]", rows(none, {10, 1, 2, 3}, none)},
  };
  const LogCapture log(Log::Level::Warning);
  for (const auto& [title, saved, kept] : cases)
    EXPECT_EQ(InfoOf(Restore<SaveObjectClass>(title, saved)), kept) << saved;
  EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

// One bad entry must not cost the others. Shelf units are brought into range, so 2147483647
// becomes 10 and -4 becomes 0, whereas a drink level of 9 is dropped to 0 and not cut to 1.
// Surplus entries are ignored, and an entry of the wrong type or with unsuitable goods leaves its
// slot empty.
TEST_F(SavedStateTest, ADamagedStateKeepsWhatCanBeReadAndLogsOneLine) {
  const struct {
    std::string Title;
    std::string Damaged;
    std::string Kept;
  } cases[] = {
      {"超市小型货架", "[{", ShelfInfo({})},
      {"超市小型货架", ShelfInfo({1, 2, 3, 4, 5}), ShelfInfo({1, 2, 3, 4})},
      {"超市小型货架", ShelfInfo({2147483647, -4, 7}), ShelfInfo({10, 0, 7})},
      {"超市小型货架", R"([{"ItemName":"沐浴露","Capacity":{"x":2}},7,{"ItemName":"长椅","Capacity":{"x":1}},null])",
       ShelfInfo({2})},
      {"超市小型货架", R"([{"ItemName":"汉堡物料","Capacity":{"x":1}},{"ItemName":"?","Capacity":{"x":1}}])",
       ShelfInfo({})},
      {"薯条机", "", CookerInfo("薯条机", {})},
      {"薯条机", "[4]", CookerInfo("薯条机", {4})},
      {"薯条机", R"([-7,"x",10,1e30,1])", CookerInfo("薯条机", {-1, -1, 10, -1, 1})},
      // As long as an earlier fryer's, and read as one.
      {"薯条机", R"([-7,"x",10,1e30])", CookerInfo("薯条机", {-1, -1, -1, -1, -1, -1, 10})},
      {"薯条机", ToJson(std::vector(99, 5)), CookerInfo("薯条机", {}, 5)},
      {"饮料机", "[0.5,9,-1,1,1]", "[0.5,0.0,0.0]"},
      {"饮料机", "{}", "[0.0,0.0,0.0]"},
      {"取餐台", "meals", R"({"food_1Activate":false,"food_2Activate":false})"},
      {"取餐台", R"({"food_1Activate":1,"food_2Activate":true})", R"({"food_1Activate":false,"food_2Activate":true})"},
      {"甜品圆桌", "[0,true,true]", "[false,true]"},
      {"甜品圆桌", "null", "[false,false]"},
      {"ChangingRoom", "Maybe", "False"},
  };
  for (const auto& [title, damaged, kept] : cases) {
    SCOPED_TRACE(title + " " + damaged);
    // Created anew for each case, so that the lines of one do not count for the next.
    const LogCapture log(Log::Level::Warning);
    EXPECT_EQ(InfoOf(Restore<SaveObjectClass>(title, damaged)), kept);
    // ElementsAre with a single matcher demands exactly one line, however many entries were bad,
    // and it must name the facility.
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr(title)));
  }
}

}  // namespace
}  // namespace kelvaro
