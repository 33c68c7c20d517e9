// Unicode normalisation, for texts that a server compares byte for byte.
#pragma once

#include <string_view>

namespace kelvaro {

/// Whether `text` is UTF-8 in normalisation form C. An empty text is.
bool IsComposed(std::string_view text);

}  // namespace kelvaro
