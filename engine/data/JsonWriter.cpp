/*
 * Appends JSON to one string as the calls come, with a single flag for whether a comma is due
 * before the next value. Nothing checks that brackets match or that keys have values.
 */
#include "engine/data/JsonWriter.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>

namespace kelvaro {

JsonWriter& JsonWriter::Key(std::string_view key) {
  Value(key);
  _text += ':';
  _needsComma = false;
  return *this;
}

JsonWriter& JsonWriter::Value(std::int64_t value) {
  return Raw(fmt::format_int(value).c_str());
}

JsonWriter& JsonWriter::Value(float value) {
  std::array<char, 32> digits{};
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), std::isfinite(value) ? value : 0).ptr;
  const std::string_view number(digits.data(), end);
  Raw(number);
  // 2 prints as `2` and becomes `2.0`, while `1e+20` stays as it is.
  if (number.find_first_of(".e") == std::string_view::npos) _text += ".0";
  return *this;
}

JsonWriter& JsonWriter::Value(std::string_view text) {
  // Only the opening quote goes through `Raw`, which puts any comma due before it; the rest is
  // appended directly.
  Raw("\"");
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= ' ' && c != '"' && c != '\\') continue;
    // Copies the unescaped run since the last escape in one go.
    _text.append(text, plain, i - plain);
    plain = i + 1;
    _text += '\\';
    if (c < ' ') {
      _text += fmt::format("u{:04x}", c);
    } else {
      _text += text[i];
    }
  }
  _text.append(text, plain);
  _text += '"';
  return *this;
}

JsonWriter& JsonWriter::Raw(std::string_view json) {
  if (_needsComma) _text += ',';
  _text += json;
  _needsComma = true;
  return *this;
}

JsonWriter& JsonWriter::Open(char bracket) {
  Raw({&bracket, 1});
  _needsComma = false;
  return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
  _text += bracket;
  _needsComma = true;
  return *this;
}

}  // namespace kelvaro
