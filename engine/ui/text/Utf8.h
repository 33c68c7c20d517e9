// Between UTF-8 and single characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvaro {

/// Bytes that are not UTF-8 are left out.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
bool IsControlCharacter(char32_t character);
/// At most `characters` characters of `text`, the last of them "…" when the rest is left out: for a text from outside
/// that must fit a place on screen.
std::string Shortened(std::string_view text, std::size_t characters);

}  // namespace kelvaro
