// The display of goods in one shelf slot.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Node.h"

namespace kelvaro {

class PlacePoint_Item : public Component {
 public:
  /// One node for each unit that the slot can hold, in the order in which they are filled.
  std::vector<Handle<Node>> Items;

  /// Shows the first `quantity` units and hides the rest.
  void ShowQuantityItems(int quantity) {
    for (std::size_t place = 0; place < Items.size(); ++place) Items[place]->SetActive(std::cmp_less(place, quantity));
  }
};

}  // namespace kelvaro
