// Pixels in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace kelvaro {

/// Red, green, blue and straight alpha, a byte each, top row first.
struct Bitmap {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;

  /// Both throw `DataError`.
  static Bitmap Load(const std::filesystem::path& file);
  /// Reads the header alone.
  static bool CanLoad(const std::filesystem::path& file);
  void SavePng(const std::filesystem::path& file) const;
};

}  // namespace kelvaro
