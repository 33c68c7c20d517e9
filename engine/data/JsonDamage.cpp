#include "engine/data/JsonDamage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/data/Json.h"

namespace kelvaro::JsonDamage {
namespace {

constexpr std::size_t None = std::string_view::npos;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsIn(unsigned char byte, unsigned char first, unsigned char last) {
  return byte >= first && byte <= last;
}

/// The first byte of a well-formed UTF-8 character of two bytes or more, and the range of its second byte, which
/// keeps out overlong forms, surrogates and what lies beyond U+10FFFF. The bytes after it are continuations.
struct Lead {
  unsigned char First, Last, SecondFirst, SecondLast;
  std::size_t Length;
};
constexpr Lead Leads[] = {{0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3},
                          {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4},
                          {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4}};

/// The length of the well-formed character of two bytes or more at `at`, or 0.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0; };
  for (const Lead& lead : Leads) {
    if (!IsIn(byte(0), lead.First, lead.Last)) continue;
    if (!IsIn(byte(1), lead.SecondFirst, lead.SecondLast)) return 0;
    for (std::size_t i = 2; i < lead.Length; ++i) {
      if (!IsIn(byte(i), 0x80, 0xBF)) return 0;
    }
    return lead.Length;
  }
  return 0;
}

/// The code unit of the `\u` escape at `at`, or nothing.
std::optional<unsigned> EscapedUnit(std::string_view text, std::size_t at) {
  if (text.substr(at, 2) != "\\u" || at + 6 > text.size()) return std::nullopt;
  unsigned unit = 0;
  for (const char digit : text.substr(at + 2, 4)) {
    if (!IsHexDigit(digit)) return std::nullopt;
    unit = unit * 16 + static_cast<unsigned>(IsDigit(digit) ? digit - '0' : (digit | 0x20) - 'a' + 10);
  }
  return unit;
}

bool IsHighSurrogate(unsigned unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(unsigned unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// The length of the escape at `at`, or 0 where it is none that a parse takes: a surrogate must come in a pair.
std::size_t EscapeLength(std::string_view text, std::size_t at) {
  constexpr std::string_view Simple = "\"\\/bfnrt";
  if (at + 1 < text.size() && Simple.find(text[at + 1]) != None) return 2;
  const std::optional<unsigned> unit = EscapedUnit(text, at);
  if (!unit || IsLowSurrogate(*unit)) return 0;
  if (!IsHighSurrogate(*unit)) return 6;
  const std::optional<unsigned> low = EscapedUnit(text, at + 6);
  return low && IsLowSurrogate(*low) ? 12 : 0;
}

struct Token {
  /// One past the closing quote, or `None` where it never closes.
  std::size_t End = None;
  bool Valid = true;
};

/// The text whose opening quote is at `at`. It ends where the parse would end it, at the first quote that is not
/// escaped, whatever lies before.
Token ScanText(std::string_view text, std::size_t at) {
  Token token;
  for (std::size_t i = at + 1; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '"') {
      token.End = i + 1;
      return token;
    }
    std::size_t length = 1;
    if (byte == '\\') {
      length = EscapeLength(text, i);
      token.Valid &= length > 0;
      // An escaped character never ends the text, though the escape be bad.
      length = std::max<std::size_t>(length, 2);
    } else if (byte < 0x20) {
      token.Valid = false;
    } else if (byte >= 0x80) {
      length = CharacterLength(text, i);
      token.Valid &= length > 0;
      length = std::max<std::size_t>(length, 1);
    }
    i += length;
  }
  token.Valid = false;
  return token;
}

/// One past the JSON number at `at`, or `at` where none starts there.
std::size_t NumberEnd(std::string_view text, std::size_t at) {
  std::size_t i = at;
  const auto digits = [&](std::size_t from) {
    while (from < text.size() && IsDigit(text[from])) ++from;
    return from;
  };
  if (i < text.size() && text[i] == '-') ++i;
  if (i == text.size() || !IsDigit(text[i])) return at;
  i = text[i] == '0' ? i + 1 : digits(i);
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction = digits(i + 1);
    if (fraction == i + 1) return at;
    i = fraction;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t exponent = i + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t end = digits(exponent);
    if (end == exponent) return at;
    i = end;
  }
  return i;
}

/// Asked as the parse asks it. Without an exponent, a number needs more digits than this to come near the largest.
bool Overflows(std::string_view number) {
  constexpr auto FewestDigits = static_cast<std::size_t>(std::numeric_limits<double>::max_exponent10);
  if (number.find_first_of("eE") == None && number.size() < FewestDigits) return false;
  return std::isinf(std::strtod(std::string(number).c_str(), nullptr));
}

/// One past the bracket that closes the container opening at `at`, or `None`.
std::size_t ContainerEnd(std::string_view text, std::size_t at) {
  int depth = 0;
  for (std::size_t i = at; i < text.size();) {
    const char c = text[i];
    if (c == '"') {
      i = ScanText(text, i).End;
      if (i == None) return None;
      continue;
    }
    if (c == '[' || c == '{') ++depth;
    if ((c == ']' || c == '}') && --depth == 0) return i + 1;
    ++i;
  }
  return None;
}

bool IsMemberName(std::string_view text, std::size_t after) {
  const std::size_t next = text.find_first_not_of(" \t\n\r", after);
  return next != None && text[next] == ':';
}

/// Copies the text with `Unreadable` in place of each damaged value, starting only at the first.
class Copy {
 public:
  explicit Copy(std::string_view text) : _text(text) {}

  void Replace(std::size_t from, std::size_t to) {
    _copy.append(_text.substr(_copied, from - _copied)).append(Unreadable);
    _copied = to;
    _changed = true;
  }

  std::optional<std::string> Take() && {
    if (!_changed) return std::nullopt;
    _copy.append(_text.substr(_copied));
    return std::move(_copy);
  }

 private:
  std::string_view _text;
  std::string _copy;
  std::size_t _copied = 0;
  bool _changed = false;
};

}  // namespace

std::optional<std::string> KeepToValues(std::string_view text, std::string_view source) {
  Copy copy(text);
  int depth = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (c == '"') {
      const Token token = ScanText(text, at);
      // A text that never closes is no value; the parse says where it fails.
      if (token.End == None) break;
      if (!token.Valid && !IsMemberName(text, token.End)) copy.Replace(at, token.End);
      at = token.End;
    } else if (c == '-' || IsDigit(c)) {
      const std::size_t end = std::max(NumberEnd(text, at), at + 1);
      if (Overflows(text.substr(at, end - at))) copy.Replace(at, end);
      at = end;
    } else if ((c == '[' || c == '{') && ++depth > MaxNesting) {
      const std::size_t end = ContainerEnd(text, at);
      if (end == None) throw DataError(std::string(source) + ": nested too deep");
      copy.Replace(at, end);
      --depth;
      at = end;
    } else {
      if (c == ']' || c == '}') --depth;
      ++at;
    }
  }
  return std::move(copy).Take();
}

}  // namespace kelvaro::JsonDamage
