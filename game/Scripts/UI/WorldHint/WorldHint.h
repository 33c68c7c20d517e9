// Texts that float up from a point of the store, such as the gold of a sale.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Templates.h"

namespace kelvaro {

class WorldHint_Item;

class WorldHint : public Component {
 public:
  static inline Handle<WorldHint> Instance;

  Template Prefab;
  std::vector<Handle<WorldHint_Item>> Items;

  /// Nothing is seen or heard when the player is far from `pos`.
  static void ShowHint(Vec3 pos, const std::string& info);

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace kelvaro
