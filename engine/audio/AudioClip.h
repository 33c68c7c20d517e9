// A recorded sound.
#pragma once

#include <filesystem>
#include <string>

#include "engine/data/Json.h"

namespace kelvaro {

struct AudioClip {
  std::string Name;
  std::filesystem::path File;
  /// In seconds.
  float Length = 0;

  /// The baked clip that a content field names. Only the file's header is read.
  static AudioClip Read(const Json& name);

  explicit operator bool() const { return !Name.empty(); }
};

}  // namespace kelvaro
