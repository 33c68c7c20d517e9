/*
 * Draws into a multisampled framebuffer, resolves that into a plain one and reads the result back
 * as a Bitmap. Each Framebuffer remembers the draw target and viewport it found and restores them
 * when destroyed, so the two must end in reverse order, as locals do. The scissor test and clear
 * colour are not restored.
 */
#include "engine/backend/Snapshot.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>

namespace kelvaro {
namespace {

constexpr int Samples = 4;
constexpr std::size_t Channels = 4;

/// Is drawn to for as long as it lives.
class Framebuffer {
 public:
  Framebuffer(Vec2i size, int samples) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_previous);
    // GL writes four integers from this address on, filling the whole vector.
    glGetIntegerv(GL_VIEWPORT, &_previousViewport.x);
    glGenFramebuffers(1, &_id);
    glGenRenderbuffers(2, _buffers.data());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _id);
    Attach(_buffers[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    Attach(_buffers[1], GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    // Only colour is cleared. Depth and stencil start undefined, so the drawing has to clear them
    // itself, as PaintHand does.
    glClear(GL_COLOR_BUFFER_BIT);
  }
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;
  ~Framebuffer() {
    // Binds for reading as well as drawing, so a separate read target from before does not come
    // back.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_previous));
    glViewport(_previousViewport.x, _previousViewport.y, _previousViewport.z, _previousViewport.w);
    glDeleteFramebuffers(1, &_id);
    glDeleteRenderbuffers(2, _buffers.data());
  }

  void ReadFrom() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, _id); }

 private:
  static void Attach(GLuint buffer, GLenum attachment, GLenum format, Vec2i size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples gives ordinary storage, which glReadPixels needs: it cannot read a multisampled
    // framebuffer.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  }

  GLuint _id = 0;
  std::array<GLuint, 2> _buffers{};
  GLint _previous = 0;
  glm::ivec4 _previousViewport{0};
};

/// GL's pixels have their bottom row first, and their colours multiplied by their opacity.
Bitmap ReadPixels(Vec2i size) {
  const std::size_t stride = static_cast<std::size_t>(size.x) * Channels;
  std::vector<std::uint8_t> drawn(stride * static_cast<std::size_t>(size.y));
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());

  Bitmap bitmap{size.x, size.y};
  // Copies rows from the last to the first. For 2 by 3 pixels the stride is 8, and bytes 16 to 23
  // go first, then 8 to 15, then 0 to 7.
  for (std::size_t end = drawn.size(); end > 0; end -= stride) {
    bitmap.Pixels.insert(bitmap.Pixels.end(), drawn.data() + end - stride, drawn.data() + end);
  }
  for (std::size_t pixel = 0; pixel < bitmap.Pixels.size(); pixel += Channels) {
    const int alpha = bitmap.Pixels[pixel + 3];
    // Zero would divide by zero, and 255 would change nothing.
    if (alpha == 0 || alpha == 255) continue;
    for (std::size_t i = pixel; i < pixel + 3; ++i) {
      // A channel of 64 at opacity 128 becomes 127. Rounding can leave a channel above its
      // opacity: 130 at 128 gives 258, which would wrap to 2 without the limit.
      bitmap.Pixels[i] = static_cast<std::uint8_t>(std::min(bitmap.Pixels[i] * 255 / alpha, 255));
    }
  }
  return bitmap;
}

}  // namespace

Bitmap Snapshot(Vec2i size, const std::function<void()>& draw) {
  const Framebuffer smooth(size, Samples);
  draw();
  const Framebuffer resolved(size, 0);
  smooth.ReadFrom();
  // Averages the samples. The target is `resolved`, bound by its constructor, and both rectangles
  // must be the same for a multisampled source.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  resolved.ReadFrom();
  return ReadPixels(size);
}

}  // namespace kelvaro
