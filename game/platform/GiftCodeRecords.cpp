/*
 * Writes the gift-code request as JSON and reads the two kinds of reply. Members that the game
 * acts on, the reward lines and the refusal message, are read with `As`; the other members of a
 * reply fall back to empty or zero values when they do not fit.
 */
#include "game/platform/GiftCodeRecords.h"

namespace kelvaro {
namespace {

/// For the members that the game does not act on: the service may change their type without costing a player a gift.
template <class T = std::string>
T Leniently(const Json& json) {
  // A value of the wrong type becomes the default of `T`: an "error" that arrives as a word reads
  // as 0.
  return json.Try<T>().value_or(T{});
}

Json RecordOrNothing(const Json& json) {
  // Gives the caller something that members can be looked up in: a "custom" that arrives as a
  // number is treated as {}, and its seasons come out empty.
  return json.IsRecord() ? json : Json::Parse("{}", "");
}

}  // namespace

void LoginManager::TapTapCDKRequestBody::Write(JsonWriter& json) const {
  json.BeginRecord().Member("client_id", client_id).Member("gift_code", gift_code).Member("character_id", character_id);
  json.Member("nonce_str", nonce_str).Member("timestamp", timestamp).Member("sign", sign).EndRecord();
}

LoginManager::TapTapCDKContent_objItem LoginManager::TapTapCDKContent_objItem::Read(const Json& json) {
  // A line without a name or number still loads, with an empty name or a count of 0.
  return {json["name"].Or(std::string()), json["number"].Or(0)};
}

LoginManager::TapTapCDKRequest LoginManager::TapTapCDKRequest::Read(const Json& json) {
  return {.activity_id = Leniently(json["activity_id"]),
          .content = Leniently(json["content"]),
          .content_obj = json["content_obj"].As<std::vector<TapTapCDKContent_objItem>>(),
          .nonce_str = Leniently(json["nonce_str"]),
          .sign = Leniently(json["sign"]),
          .timestamp = Leniently<int>(json["timestamp"]),
          .success = Leniently(json["success"]),
          .error = Leniently<int>(json["error"]),
          .c_sign = Leniently(json["c_sign"]),
          .custom = {Leniently<std::vector<std::string>>(RecordOrNothing(json["custom"])["seasons"])}};
}

LoginManager::TapTapCDKErrorRequest LoginManager::TapTapCDKErrorRequest::Read(const Json& json) {
  // Replaced by an empty record if it is not one, so that an odd "info" does not cost the player
  // the message beside it.
  const Json info = RecordOrNothing(json["info"]);
  return {.error = Leniently<int>(json["error"]),
          .message = json["message"].As<std::string>(),
          .info = {Leniently(info["dev_message"]), Leniently(info["hint"])}};
}

}  // namespace kelvaro
