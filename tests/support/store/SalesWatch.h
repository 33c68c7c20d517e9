// Works out what each shop earns, which the game itself does not record, by watching its shelves, trays and machines.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/Scripts/Shop/ShopManager.h"

namespace kelvaro {

/// By the shop's `FileName`: its takings less the cost of what was sold. The small fees of tables and changing rooms
/// are left out.
using ShopMargins = std::map<std::string, int>;

class SalesWatch {
 public:
  /// Call it after every frame.
  void Look();
  /// The margins since the last call.
  ShopMargins Take() { return std::exchange(_margins, {}); }
  std::optional<double> FirstSale() const { return _firstSale; }

 private:
  void LookAt(const ShopManager& shop);
  /// Whatever `seller` has less of than at the last look was sold.
  void Count(const ShopManager& shop, const Component& seller, int left, const std::function<int()>& margin);

  std::map<const Component*, int> _left;
  ShopMargins _margins;
  std::optional<double> _firstSale;
};

}  // namespace kelvaro
