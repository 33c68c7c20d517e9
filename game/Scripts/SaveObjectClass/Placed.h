// Finds persisted objects. Each is a direct child of its root, so no search need go through the goods on the shelves.
#pragma once

#include <vector>

#include "engine/core/Node.h"

namespace kelvaro {

/// The active children of `root` that are a `T`, in hierarchy order.
template <class T>
std::vector<Handle<T>> PlacedUnder(const Node& root) {
  std::vector<Handle<T>> placed;
  for (const auto& child : root.Children()) {
    if (T* object = child->ActiveSelf() ? child->Get<T>() : nullptr) placed.emplace_back(object);
  }
  return placed;
}

}  // namespace kelvaro
