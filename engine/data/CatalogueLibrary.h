// Authored records, found by title or by their exact class.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace kelvaro {

/// The base of every record. Records are read-only and last as long as the world, so pointers to them may be kept.
struct CatalogueObject {
  virtual ~CatalogueObject() = default;

  std::string Title;
  Sprite Icon;
};

class CatalogueLibrary {
 public:
  /// `kind` is the name of the record's class. False, adding nothing, when the title is taken.
  bool Add(std::string kind, std::unique_ptr<CatalogueObject> record) {
    if (!_byTitle.emplace(record->Title, record.get()).second) return false;
    _records.emplace_back(std::move(kind), std::move(record));
    return true;
  }

  /// Null unless the record of that title is a `T` or derives from it.
  template <class T>
  const T* Find(std::string_view title) const {
    const auto record = _byTitle.find(title);
    return record == _byTitle.end() ? nullptr : dynamic_cast<const T*>(record->second);
  }

  /// The records of exactly the class named `kind`, in catalogue order, as their base `T`.
  template <class T>
  std::vector<const T*> OfKind(std::string_view kind) const {
    return Select<T>([&](const std::string& own) { return own == kind; });
  }

  /// Every record that is a `T` or derives from it, in catalogue order.
  template <class T>
  std::vector<const T*> All() const {
    return Select<T>([](const std::string&) { return true; });
  }

 private:
  template <class T, class Accept>
  std::vector<const T*> Select(Accept accept) const {
    std::vector<const T*> selected;
    for (const auto& [kind, record] : _records) {
      const T* typed = dynamic_cast<const T*>(record.get());
      if (typed && accept(kind)) selected.push_back(typed);
    }
    return selected;
  }

  std::vector<std::pair<std::string, std::unique_ptr<CatalogueObject>>> _records;
  std::map<std::string, const CatalogueObject*, std::less<>> _byTitle;
};

}  // namespace kelvaro
