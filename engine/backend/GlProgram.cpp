/*
 * Compiles two shader sources, links them into one program and sets its uniforms by name. A stage
 * that fails to compile, or a pair that fails to link, throws from the constructor. The setters
 * write to whichever program is in use, so `Use` has to come before them.
 */
#include "engine/backend/GlProgram.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace kelvaro {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
  // GLSL wants the version on the very first line, so the defines can only follow it. The new
  // string is also null-terminated, as `glShaderSource` needs here and a string view does not
  // promise.
  const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion: being attached, it lives as long as the program holds it,
  // so its status and log can still be read below.
  glDeleteShader(shader);

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  // Longer logs are cut to 511 characters and a null.
  std::array<char, 512> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("the graphics driver refuses a shader: {}", log.data()));
}

}  // namespace

GlProgram::GlProgram(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : _id(glCreateProgram()) {
  Attach(_id, GL_VERTEX_SHADER, defines, vertex);
  Attach(_id, GL_FRAGMENT_SHADER, defines, fragment);
  glLinkProgram(_id);
  GLint linked = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("the graphics driver cannot link a pair of shaders");
}

GlProgram::~GlProgram() {
  glDeleteProgram(_id);
}

void GlProgram::Use() const {
  glUseProgram(_id);
}

void GlProgram::Set(const char* uniform, int value) const {
  // A name that the linked program does not use has location -1, and GL silently ignores a value
  // set there. The same goes for the other setters.
  glUniform1i(glGetUniformLocation(_id, uniform), value);
}

void GlProgram::Set(const char* uniform, float value) const {
  glUniform1f(glGetUniformLocation(_id, uniform), value);
}

void GlProgram::Set(const char* uniform, Vec2 value) const {
  glUniform2fv(glGetUniformLocation(_id, uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, Vec3 value) const {
  glUniform3fv(glGetUniformLocation(_id, uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, Vec4 value) const {
  glUniform4fv(glGetUniformLocation(_id, uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
  // Not transposed, as glm stores its matrices column by column like GL.
  glUniformMatrix4fv(glGetUniformLocation(_id, uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace kelvaro
