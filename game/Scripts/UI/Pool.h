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

template <class T>
void HidePool(const std::vector<Handle<T>>& pool) {
  for (const Handle<T>& entry : pool) entry->SetActive(false);
}

/// Shows one entry for each of `records`, in their order, and no others.
template <class T, class Record>
void ListInPool(std::vector<Handle<T>>& pool, const Template& prefab, Node& parent,
                const std::vector<const Record*>& records) {
  HidePool(pool);
  for (const Record* record : records) TakeFromPool(pool, prefab, parent).LoadInfo(*record);
}

}  // namespace kelvaro
