// The SHA-1 digest.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

/// 40 lower-case hexadecimal digits.
std::string Sha1Hex(std::string_view bytes);

}  // namespace kelvaro
