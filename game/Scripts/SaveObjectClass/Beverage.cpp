/*
 * Keeps a level for each cup and mirrors it in the liquid materials. Filling and drawing end in a
 * refresh of all cups, while loading only stores the levels, which show at the next refresh.
 */
#include "game/Scripts/SaveObjectClass/Beverage.h"

#include <algorithm>

namespace kelvaro {
namespace {

constexpr float OneDrink = 0.1f;

}  // namespace

void Beverage::RefreshBeverage() {
  for (std::size_t cup = 0; cup < BeverageProgress.size(); ++cup) {
    // The material's value runs against the level: with MaxWordProgress at 1, a level of 0.3 gives
    // 0.7.
    ModeMeshRenderer->Materials.at(cup + 1).SetFloat("_Progress", MaxWordProgress - BeverageProgress[cup]);
  }
}

void Beverage::AddBeverage() {
  std::ranges::fill(BeverageProgress, 1.0f);
  RefreshBeverage();
}

bool Beverage::TakeBeverage() {
  // Pointers into the list, so that Draw lowers the chosen cup itself.
  std::vector<float*> levels;
  for (float& level : BeverageProgress) {
    if (level > 0) levels.push_back(&level);
  }
  if (levels.empty()) return false;

  Draw(*Random::Pick(levels));
  return true;
}

void Beverage::TakeFromFirstCup() {
  const auto cup = std::ranges::find_if(BeverageProgress, [](float level) { return level > 0; });
  if (cup != BeverageProgress.end()) Draw(*cup);
}

void Beverage::Draw(float& level) {
  // Stops at zero, so a level of 0.05 becomes empty, not negative.
  level = std::max(0.0f, level - OneDrink);
  RefreshBeverage();
}

bool Beverage::HasRoom() const {
  return std::ranges::any_of(BeverageProgress, [](float level) { return level < 1; });
}

bool Beverage::IsEmpty() const {
  return std::ranges::none_of(BeverageProgress, [](float level) { return level > 0; });
}

void Beverage::LoadSaveData(const std::string& uiid, const std::string& info) {
  UIID = uiid;
  ReadInfoList(info, BeverageProgress.size(),
               [&](std::size_t cup, const Json& level) { BeverageProgress[cup] = level.Between(0.0f, 1.0f); });
}

}  // namespace kelvaro
