// Damage in a JSON text that can be kept to the one value it touches, so that a reader refuses that value and reads
// the rest, where the parse would refuse the whole text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvaro::JsonDamage {

/// Copying and printing a parsed value recurse, so deeper containers are cut out before the parse.
inline constexpr int MaxNesting = 64;

/// Stands in for a damaged value: the largest number that a double holds, which no reader of ours takes.
inline constexpr std::string_view Unreadable = "1.7976931348623157e308";

/// `text` with `Unreadable` in place of each value that would stop the parse: a number beyond a double, a text that
/// is not valid (broken UTF-8, a lone surrogate, a raw control character, an unknown escape), a container nested
/// deeper than `MaxNesting`. Nothing where there is none. A damaged member name is left as it is, since what it
/// named is not known. Throws `DataError` naming `source` where a container nested too deep never closes.
std::optional<std::string> KeepToValues(std::string_view text, std::string_view source);

}  // namespace kelvaro::JsonDamage
