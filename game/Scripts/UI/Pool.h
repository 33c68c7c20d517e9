// Pools of entries that are hidden when not needed and never destroyed.
#pragma once

#include <vector>

#include "engine/core/Templates.h"

namespace kelvaro {

/// The first hidden entry, shown again; when all are busy, a new one from `prefab` at the end of the pool.
template <class T>
T& TakeFromPool(std::vector<Handle<T>>& pool, const Template& prefab, Node& parent) {
  for (const Handle<T>& entry : pool) {
    if (entry->ActiveSelf()) continue;
    entry->SetActive(true);
    return *entry;
  }
  return *pool.emplace_back(Instantiate<T>(prefab, parent));
}

}  // namespace kelvaro
