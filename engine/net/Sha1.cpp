/*
 * Hashes the bytes with OpenSSL and prints each digest byte as two digits, zero-padded, so the
 * length never varies.
 */
#include "engine/net/Sha1.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace kelvaro {

std::string Sha1Hex(std::string_view bytes) {
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
  SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace kelvaro
