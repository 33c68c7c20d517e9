/*
 * Takes shops.json and mall.json, plants one mistake in the text of one of them and checks that
 * `MallPlan::Read` refuses the pair with the file and field named.
 */
#include "scenes/mall/MallPlan.h"

#include "engine/data/ContentFiles.h"
#include "tests/support/WorldTest.h"

namespace kelvaro {
namespace {

using MallPlanTest = WorldTest;

TEST_F(MallPlanTest, AMistakeIsRefusedByFileAndField) {
  struct Case {
    std::string File;
    std::string Right;
    std::string Wrong;
    std::string Complaint;
  };
  const std::vector<Case> cases{
      {"shops.json", R"("FileName":"Dessert")", R"("FileName":"Supermarket")", "FileName: is used twice"},
      {"shops.json", R"("RentCost":)", R"("RentCost":1)", "HalfOtherCost: must equal RentCost"},
      {"mall.json", R"("shop":"Dessert")", R"("shop":"Bakery")", "shop: expected a shop"},
      {"mall.json", R"("fitout":")", R"("fitout":"No)", "fitout"},
      {"mall.json", R"("IsSigned":true)", R"("IsSigned":false)", "escalators: none is open"},
  };
  Localization::Load("zh-Hans");
  Models::Load();
  for (const Case& mistake : cases) {
    const auto read = [&](const std::string& file) {
      std::string text = ContentFiles::Read(file).Dump();
      // Only the first match is replaced, and it has to be written in the dump's own spacing. If
      // it is not found, `replace` throws `out_of_range` and the case fails. A 1 put after
      // "RentCost": turns, say, 500 into 1500, which no longer equals HalfOtherCost.
      if (file == mistake.File) text.replace(text.find(mistake.Right), mistake.Right.size(), mistake.Wrong);
      return Json::Parse(text, file);
    };
    EXPECT_THAT([&] { MallPlan::Read(read("shops.json"), read("mall.json")); },
                testing::ThrowsMessage<DataError>(
                    testing::AllOf(testing::StartsWith(mistake.File), testing::HasSubstr(mistake.Complaint))));
  }
}

}  // namespace
}  // namespace kelvaro
