// Refreshes the path graph where an object has appeared or gone.
#pragma once

#include <vector>

#include "engine/core/Templates.h"
#include "game/Scripts/NPC/UpdateGraph.h"
#include "game/Scripts/UI/Pool.h"

namespace kelvaro {

class UpdateGraphManager : public Component {
 public:
  static inline Handle<UpdateGraphManager> Instance;

  std::vector<Handle<kelvaro::UpdateGraph>> UpdateGraphList;
  Template UpdateGraphPrefab;

  /// Over a footprint of `size` at `position`, after `time` scaled seconds.
  void UpdateGraph(Vec2 size, Vec3 position, float time) {
    auto& box = TakeFromPool(UpdateGraphList, UpdateGraphPrefab, GetNode());
    box.GetNode().SetPosition(position);
    box.CheckUpdate(size, time);
  }

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override {
    for (const auto& box : UpdateGraphList) box->SetActive(false);
  }
};

}  // namespace kelvaro
