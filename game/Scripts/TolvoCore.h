// Small helpers and plain records that the whole game shares.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/data/JsonWriter.h"
#include "engine/data/Localization.h"
#include "engine/graphics/Sprite.h"

namespace kelvaro {

namespace Tolvo {

enum class MessageType { Warning = 0, Emphasis = 1, Normal = 2, Gold = 3 };

/// One persisted object in the save file. The members' names, odd as they are, are the file's format.
struct SaveObject {
  /// Far below the store: the place of a record whose own cannot be read.
  static inline const Vec3 Nowhere{0, -100, 0};

  std::string UIID;
  std::string ResourceName;
  Vec3 PesourceLocation{0};
  Quat PesourceRotation = NoRotation;
  std::optional<std::string> ResourceInfo;

  static SaveObject Read(const Json& json);
  /// All that a record must hold to be one; the rest has fallbacks. Throws `DataError`.
  static std::string ReadName(const Json& json);
  void Write(JsonWriter& writer) const;
};

/// One tab of a shop's order app.
struct ItemType {
  Sprite Icon;
  LocalizedText ItemTypeLocalized;
  /// The catalogue class whose records the tab lists.
  std::string ItemTypeScript;
};

}  // namespace Tolvo

namespace TolvoCore {

/// The last place is never drawn as a partner, so a list of two always comes back reversed.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& original) {
  const int count = static_cast<int>(original.size());
  for (int i = 0; i < count; ++i) std::swap(original[i], original[Random::Range(0, count - 1)]);
  return original;
}

template <class List>
bool HasIndex(const List& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

/// Sums of money stop at the 32-bit limits.
int Saturate(std::int64_t amount);
/// An amount with the coin after it.
std::string GoldText(int amount);

/// Nothing unless the whole text is a decimal integer.
std::optional<int> ParseInt(std::string_view text);
/// "True" or "False", in any letter case.
std::optional<bool> ParseFlag(std::string_view text);
std::string FlagText(bool flag);
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace TolvoCore
}  // namespace kelvaro
