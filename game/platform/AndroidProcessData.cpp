/*
 * Shows game text as short toasts, after turning it into a form that the platform takes.
 */
#include "game/platform/AndroidProcessData.h"

#include <algorithm>

#include "engine/ui/text/Utf8.h"

namespace kelvaro::AndroidProcessData {

void ToastStringShow(std::string_view str, Toasts* activity) {
  if (!activity) activity = Toasts::Current;
  if (activity) activity->ShowShort(toJavaString(str));
}

std::string toJavaString(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  // Works on decoded characters, not bytes, so multi-byte text stays whole: "a\nb" becomes "a b".
  std::ranges::replace_if(characters, IsControlCharacter, U' ');
  return EncodeUtf8(characters);
}

}  // namespace kelvaro::AndroidProcessData
