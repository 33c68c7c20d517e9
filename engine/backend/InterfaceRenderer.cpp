/*
 * Draws the interface's layers as textured quads, all from one atlas texture. `Prepare` has the
 * painter lay out the quads for a view, then brings the atlas up to date; `Draw` uploads and draws
 * one layer of the result. So `Prepare` comes first in a frame, as it also stores the matrix for
 * the layers that lie in the world. Pictures of models reach the painter through a callback into
 * the `ModelPainter`.
 */
#include "engine/backend/InterfaceRenderer.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/Model.h"
#include "engine/ui/Input.h"

namespace kelvaro {

namespace {

// Vertices give their place in the atlas in texels: 256 in an atlas of side 1024 becomes 0.25.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 colour;
uniform mat4 toClip;
uniform float atlasSide;
out vec2 place;
out vec4 tint;
void main() {
  gl_Position = toClip * vec4(position, 1.0);
  place = texel / atlasSide;
  tint = colour;
})";

constexpr std::string_view FragmentShader = R"(
in vec2 place;
in vec4 tint;
uniform sampler2D atlas;
out vec4 pixel;
void main() {
  pixel = texture(atlas, place) * tint;
})";

// Two triangles that share the diagonal from corner 0 to corner 2, so a quad's four vertices must
// go round its edge in order.
constexpr std::array QuadCorners{0U, 1U, 2U, 0U, 2U, 3U};

void Attribute(GLuint index, GLint size, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(index);
  // Whatever is not a float is normalised, so tint bytes of 0 to 255 become 0 to 1.
  glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(InterfaceVertex), reinterpret_cast<void*>(offset));
}

Bitmap IconOf(ModelPainter& models, const std::string& name, int pixels) {
  const Model* model = Models::Find(name);
  if (!model) throw DataError("there is no such model");
  return models.Icon(*model, Vec2i(pixels));
}

Mat4 ScreenToClip() {
  const Vec2 size = Input::ScreenSize();
  // Pixel (0, 0) goes to (-1, -1), the bottom left, and the full size to (1, 1). On a screen 1280
  // wide, x = 640 lands on 0. Depth is flattened to 0.
  return glm::scale(glm::translate(Mat4(1), Vec3(-1, -1, 0)), Vec3(2.0f / size, 0));
}

}  // namespace

// The callback keeps a reference to `models`, which must therefore outlive this renderer.
InterfaceRenderer::InterfaceRenderer(ModelPainter& models)
    : _painter([&models](const std::string& name, int pixels) { return IconOf(models, name, pixels); }),
      _program(VertexShader, FragmentShader) {
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(2, _buffers.data());
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
  Attribute(0, 3, GL_FLOAT, offsetof(InterfaceVertex, Position));
  Attribute(1, 2, GL_FLOAT, offsetof(InterfaceVertex, Texel));
  Attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(InterfaceVertex, Tint));
  glBindVertexArray(0);

  glGenTextures(1, &_atlas);
  glBindTexture(GL_TEXTURE_2D, _atlas);
  // The default filter expects mipmaps; with none uploaded, the texture would be incomplete and
  // sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

InterfaceRenderer::~InterfaceRenderer() {
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteBuffers(2, _buffers.data());
  glDeleteTextures(1, &_atlas);
}

void InterfaceRenderer::Prepare(const View& view) {
  _worldToClip = view.Matrix();
  // Painting comes before the atlas update, so that pictures added while painting are uploaded
  // before the first draw.
  _painter.Paint(view);
  UpdateAtlas();
}

void InterfaceRenderer::Draw(CanvasLayer layer) {
  const std::vector<InterfaceVertex>& vertices = _painter.Vertices(layer);
  if (vertices.empty()) return;
  const std::size_t quads = vertices.size() / 4;
  glBindVertexArray(_vertexArray);
  // Needs the vertex array bound, as the index buffer it fills is the one recorded there.
  ReserveQuads(quads);
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(InterfaceVertex)), vertices.data(),
               GL_STREAM_DRAW);

  _program.Use();
  _program.Set("toClip", layer == CanvasLayer::Screen ? ScreenToClip() : _worldToClip);
  _program.Set("atlasSide", static_cast<float>(_atlasSide));
  // The `atlas` sampler is never set, so it keeps its initial value of 0, which is this unit.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _atlas);
  glEnable(GL_BLEND);
  // Adds the colour unscaled, so texels and tints must already be multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Quads leave no depth behind, so later ones in the layer blend over earlier ones at the same
  // depth.
  glDepthMask(GL_FALSE);
  if (layer == CanvasLayer::World || layer == CanvasLayer::Hand) {
    // A sign lies all but on its board.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the quads towards the viewer, so that they win the depth test against
    // the surface behind them.
    glPolygonOffset(-1, -4);
  }
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * QuadCorners.size()), GL_UNSIGNED_INT, nullptr);

  for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_POLYGON_OFFSET_FILL}) glDisable(capability);
  // Clearing the depth buffer obeys this mask too, so leaving it off would keep old depths into
  // the next frame.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

// Matches what `Draw` does for each layer: 8 vertices are 2 quads, which cost one call and 4
// triangles, and an empty layer costs nothing.
DrawCounts InterfaceRenderer::Counts() const {
  DrawCounts counts;
  for (const auto layer : {CanvasLayer::World, CanvasLayer::ThroughWalls, CanvasLayer::Hand, CanvasLayer::Screen}) {
    const std::size_t quads = _painter.Vertices(layer).size() / 4;
    counts.DrawCalls += quads > 0 ? 1 : 0;
    counts.Triangles += 2 * quads;
  }
  return counts;
}

void InterfaceRenderer::UpdateAtlas() {
  Atlas& sheet = _painter.Sheet();
  glBindTexture(GL_TEXTURE_2D, _atlas);
  if (std::exchange(_atlasSide, sheet.Side()) != sheet.Side()) {
    // Allocates without contents when the side changes; the pixels come only from the patches
    // below.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _atlasSide, _atlasSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  for (const auto& [corner, picture] : sheet.TakePatches()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.Pixels.data());
  }
}

void InterfaceRenderer::ReserveQuads(std::size_t quads) {
  if (quads <= _indexedQuads) return;
  // Grows to twice the need, so that a slowly growing interface seldom rebuilds the list: 100
  // quads reserve 200, and the next rebuild comes at 201.
  _indexedQuads = 2 * quads;
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
    // Quad 3 owns vertices 12 to 15 and gets the indices 12, 13, 14, 12, 14, 15.
    for (const GLuint corner : QuadCorners) indices.push_back(4 * quad + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
               GL_STATIC_DRAW);
}

}  // namespace kelvaro
