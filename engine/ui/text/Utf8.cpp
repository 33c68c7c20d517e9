/*
 * Converts between UTF-8 and code points with utf8proc; Shortened counts in decoded characters, so
 * it never cuts through one's bytes.
 */
#include "engine/ui/text/Utf8.h"

#include <utf8proc.h>

#include <array>

namespace kelvaro {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    utf8proc_int32_t character = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
    if (length > 0) characters += static_cast<char32_t>(character);
    // An error gives a negative length; skipping a single byte lets decoding resume at the next
    // valid character.
    text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    // The length is 0 for a value beyond Unicode's range, which then adds nothing.
    const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
    text.append(bytes.begin(), bytes.begin() + length);
  }
  return text;
}

bool IsControlCharacter(char32_t character) {
  return utf8proc_category(static_cast<utf8proc_int32_t>(character)) == UTF8PROC_CATEGORY_CC;
}

std::string Shortened(std::string_view text, std::size_t characters) {
  const std::u32string decoded = DecodeUtf8(text);
  if (decoded.size() <= characters) return std::string(text);
  // Four characters of "abcdef" give "abc…". Zero is handled apart, as 0 - 1 would wrap round.
  return characters == 0 ? std::string() : EncodeUtf8(decoded.substr(0, characters - 1)) + "…";
}

}  // namespace kelvaro
