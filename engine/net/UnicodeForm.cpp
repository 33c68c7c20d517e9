/*
 * Composes a copy of the text with utf8proc and compares it with the original byte for byte.
 */
#include "engine/net/UnicodeForm.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace kelvaro {

bool IsComposed(std::string_view text) {
  utf8proc_uint8_t* mapped = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), static_cast<utf8proc_ssize_t>(text.size()),
                   &mapped, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  const std::unique_ptr<char, decltype(&std::free)> composed(reinterpret_cast<char*>(mapped), std::free);
  // A negative length is an error code, so it must be ruled out before the cast makes it a huge
  // size.
  return length >= 0 && text == std::string_view(composed.get(), static_cast<std::size_t>(length));
}

}  // namespace kelvaro
