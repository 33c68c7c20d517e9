/*
 * Turns a customer's state into JSON and back, with Read and Write naming the same members. In
 * Read, numbers fall back to 0, lists to empty ones and texts to no value.
 */
#include "game/Scripts/NPC/Client/CharacterSaveInfo.h"

namespace kelvaro::Tolvo {
namespace {

// Gives no value, rather than an empty text, when there is nothing to read.
std::optional<std::string> TextOrNull(const Json& json) {
  return json ? std::optional(json.As<std::string>()) : std::nullopt;
}

}  // namespace

CharacterSaveInfo CharacterSaveInfo::Read(const Json& json) {
  // Designated initializers must follow the order in which the struct declares its members.
  return {.Title = TextOrNull(json["Title"]),
          .SCQ = json["SCQ"].Or(0),
          .EscalatorIndex = json["EscalatorIndex"].Or(0),
          .TargetShopName = TextOrNull(json["TargetShopName"]),
          .TargetUIID = TextOrNull(json["TargetUIID"]),
          .TargetIndex = json["TargetIndex"].Or(0),
          .LastShopsName = json["LastShopsName"].Or<std::vector<std::string>>({}),
          .BuyUIIDName = json["BuyUIIDName"].Or<std::vector<std::string>>({}),
          .BuyItem = TextOrNull(json["BuyItem"]),
          .CoroutineName = TextOrNull(json["CoroutineName"])};
}

void CharacterSaveInfo::Write(JsonWriter& writer) const {
  // A member added here needs its line in Read too, or its value is lost on loading.
  writer.BeginRecord()
      .Member("Title", Title)
      .Member("SCQ", SCQ)
      .Member("EscalatorIndex", EscalatorIndex)
      .Member("TargetShopName", TargetShopName)
      .Member("TargetUIID", TargetUIID)
      .Member("TargetIndex", TargetIndex)
      .Member("LastShopsName", LastShopsName)
      .Member("BuyUIIDName", BuyUIIDName)
      .Member("BuyItem", BuyItem)
      .Member("CoroutineName", CoroutineName)
      .EndRecord();
}

}  // namespace kelvaro::Tolvo
