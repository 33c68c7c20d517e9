/*
 * Advances each filled slot by one step at a time until it reaches FoodMaxTime, where it stays
 * until taken. The step counts are the whole state, and the portions are redrawn from them.
 */
#include "game/Scripts/SaveObjectClass/Cooker.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace kelvaro {
namespace {

constexpr float SecondsPerStep = 1;

}  // namespace

void Cooker::OnCreate() {
  // RefreshFood indexes both lists by slot, so they must be equally long.
  FoodProgress.resize(FoodMeshRenderers.size(), EmptySlot);
  RefreshFood();
}

void Cooker::Update() {
  nowtime += Time::Delta();
  if (nowtime < SecondsPerStep) return;
  // The excess is dropped, so a frame of 2.5 seconds still cooks one step.
  nowtime = 0;
  for (int& progress : FoodProgress) {
    if (progress != EmptySlot && progress < FoodMaxTime) ++progress;
  }
  RefreshFood();
}

void Cooker::AddFood() {
  // Without the check, a full cooker would write through the end iterator.
  if (HasRoom()) *std::ranges::find(FoodProgress, EmptySlot) = 0;
}

void Cooker::AddAllFood() {
  std::ranges::replace(FoodProgress, EmptySlot, 0);
}

bool Cooker::TakeFood() {
  // Not a test for equality, since a loaded count can lie above FoodMaxTime.
  const auto done = std::ranges::find_if(FoodProgress, [&](int progress) { return progress >= FoodMaxTime; });
  if (done == FoodProgress.end()) return false;
  *done = EmptySlot;
  RefreshFood();
  return true;
}

void Cooker::RefreshFood() {
  for (std::size_t slot = 0; slot < FoodProgress.size(); ++slot) {
    ModelRenderer& portion = *FoodMeshRenderers[slot];
    portion.SetActive(FoodProgress[slot] != EmptySlot);
    // An empty slot's -1 also picks the uncooked material, but that portion is hidden.
    portion.Materials[0] = FoodProgress[slot] < FoodMaxTime ? FoodMaterial : FinishedFoodMaterial;
  }
}

bool Cooker::HasFood() const {
  return std::ranges::any_of(FoodProgress, [&](int progress) { return progress >= FoodMaxTime; });
}

bool Cooker::HasRoom() const {
  return std::ranges::count(FoodProgress, EmptySlot) > 0;
}

bool Cooker::IsEmpty() const {
  return std::ranges::count(FoodProgress, EmptySlot) == std::ssize(FoodProgress);
}

void Cooker::LoadSaveData(const std::string& uiid, const std::string& info) {
  UIID = uiid;
  ReadInfoList(
      info, FoodProgress.size(),
      [&](std::size_t slot, const Json& progress) {
        FoodProgress[slot] = progress.Between(EmptySlot, std::numeric_limits<int>::max());
      },
      EarlierSlots);
  RefreshFood();
}

}  // namespace kelvaro
