// The records that pass to and from the gift-code service. Their members' names are the JSON keys.
#pragma once

#include "engine/data/Json.h"
#include "engine/data/JsonWriter.h"
#include "game/platform/LoginManager.h"

namespace kelvaro {

struct LoginManager::TapTapCDKRequestBody {
  std::string client_id;
  std::string gift_code;
  std::string character_id;
  std::string nonce_str;
  int timestamp = 0;
  std::string sign;

  void Write(JsonWriter& json) const;
};

/// One line of a reward.
struct LoginManager::TapTapCDKContent_objItem {
  std::string name;
  int number = 0;

  static TapTapCDKContent_objItem Read(const Json& json);
};

struct LoginManager::TapTapCDKCustom {
  std::vector<std::string> seasons;
};

/// The reply to a good code.
struct LoginManager::TapTapCDKRequest {
  std::string activity_id;
  std::string content;
  std::vector<TapTapCDKContent_objItem> content_obj;
  std::string nonce_str;
  std::string sign;
  int timestamp = 0;
  std::string success;
  int error = 0;
  std::string c_sign;
  TapTapCDKCustom custom;

  static TapTapCDKRequest Read(const Json& json);
};

struct LoginManager::TapTapCDKErrorInfo {
  std::string dev_message;
  std::string hint;
};

/// The reply to a code that was refused.
struct LoginManager::TapTapCDKErrorRequest {
  int error = 0;
  std::string message;
  TapTapCDKErrorInfo info;

  static TapTapCDKErrorRequest Read(const Json& json);
};

}  // namespace kelvaro
