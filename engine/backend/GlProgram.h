// A linked pair of shaders.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace kelvaro {

class GlProgram {
 public:
  /// Both sources follow the version line, high precision and `defines`. Throws `std::runtime_error`.
  GlProgram(std::string_view vertex, std::string_view fragment, std::string_view defines = "");
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  void Use() const;

  // For the program in use.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, const Mat4& value) const;

 private:
  unsigned _id;
};

}  // namespace kelvaro
