// A row of stars.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Node.h"

namespace kelvaro {

/// Shows the first `count` and hides the rest.
inline void ShowStars(std::span<const Handle<Node>> stars, int count) {
  for (const Handle<Node>& star : stars) star->SetActive(count-- > 0);
}

class StarLevel : public Component {
 public:
  std::vector<Handle<Node>> Stars;

  void SetStar(int Level) const { ShowStars(Stars, Level); }
};

}  // namespace kelvaro
