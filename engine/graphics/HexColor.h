// Colours as content files write them.
#pragma once

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace kelvaro {

/// Nothing unless `text` is "#rrggbb" or "#rrggbbaa".
inline std::optional<Color> ParseHexColor(std::string text) {
  if (text.size() == 7) text += "ff";
  if (text.size() != 9 || text[0] != '#') return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  return Color(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255) / 255.0f;
}

}  // namespace kelvaro
