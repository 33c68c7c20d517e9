// A customer's state in the save file. The members' names and order are the file's format.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/JsonWriter.h"

namespace kelvaro::Tolvo {

struct CharacterSaveInfo {
  std::optional<std::string> Title;
  int SCQ = 0;
  int EscalatorIndex = 0;
  /// This, the two after it and `BuyItem` are set only while the customer is visiting a shop.
  std::optional<std::string> TargetShopName;
  std::optional<std::string> TargetUIID;
  int TargetIndex = 0;
  std::vector<std::string> LastShopsName;
  std::vector<std::string> BuyUIIDName;
  std::optional<std::string> BuyItem;
  std::optional<std::string> CoroutineName;

  static CharacterSaveInfo Read(const Json& json);
  void Write(JsonWriter& writer) const;
};

}  // namespace kelvaro::Tolvo
