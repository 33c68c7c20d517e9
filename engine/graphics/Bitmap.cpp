/*
 * Reads pictures into four-channel bitmaps and writes them as PNG through the stb libraries, with
 * a `DataError` for either failure.
 */
#include "engine/graphics/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/data/Json.h"

namespace kelvaro {
namespace {

constexpr int Channels = 4;

/// Reading a pipe or a device would wait until something wrote to it.
bool IsPlainFile(const std::filesystem::path& file) {
  // With an error code to fill, a failed query gives false instead of throwing.
  std::error_code ignored;
  return std::filesystem::is_regular_file(file, ignored);
}

}  // namespace

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  if (!IsPlainFile(file)) throw DataError(file.string() + ": cannot be read as a picture");
  Bitmap bitmap;
  // The deleter frees stb's buffer even if the copy below throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load(file.c_str(), &bitmap.Width, &bitmap.Height, nullptr, Channels), stbi_image_free);
  if (!pixels) throw DataError(file.string() + ": cannot be read as a picture");
  // The first factor is widened so that the product is not worked out in `int`. A picture of 10 by
  // 5 gives 200 bytes.
  bitmap.Pixels.assign(pixels.get(), pixels.get() + std::ptrdiff_t{bitmap.Width} * bitmap.Height * Channels);
  return bitmap;
}

bool Bitmap::CanLoad(const std::filesystem::path& file) {
  return IsPlainFile(file) && stbi_info(file.c_str(), nullptr, nullptr, nullptr) != 0;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  if (!stbi_write_png(file.c_str(), Width, Height, Channels, Pixels.data(), Width * Channels)) {
    throw DataError(file.string() + ": cannot be written");
  }
}

}  // namespace kelvaro
