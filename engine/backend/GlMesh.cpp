/*
 * Uploads a model's vertices and indices once, then draws ranges of them many times over. The
 * constructor stores the per-vertex layout in the vertex array; `Draw` sets the per-instance
 * layout anew, as it depends on the batch and its buffer. Creating, drawing and destroying all
 * need a current GL context.
 */
#include "engine/backend/GlMesh.h"

#include <GLES3/gl3.h>

namespace kelvaro {
namespace {

/// The locations in the model vertex shader.
enum Attribute : GLuint { Position, Normal, Colour, JointSlotGlow, Rows, Tints = Rows + 3, PoseUnlit, Extra, Count };

// With a buffer bound, GL reads this pointer argument as a byte offset into it.
const void* Offset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& items) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

}  // namespace

GlMesh::GlMesh(const Model& model) {
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(2, _buffers.data());
  // Bound before the uploads, because the vertex array records which index buffer is bound.
  glBindVertexArray(_vertexArray);
  Upload(GL_ARRAY_BUFFER, _buffers[0], model.Vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, _buffers[1], model.Indices);

  constexpr GLsizei Stride = sizeof(Vertex);
  glVertexAttribPointer(Position, 3, GL_FLOAT, GL_FALSE, Stride, Offset(offsetof(Vertex, Position)));
  glVertexAttribPointer(Normal, 3, GL_FLOAT, GL_FALSE, Stride, Offset(offsetof(Vertex, Normal)));
  // Normalised, so a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(Colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, Stride, Offset(offsetof(Vertex, Colour)));
  // Stays whole numbers in the shader. It reads three bytes in a row from `Joint`, so the order of
  // the members there matters.
  glVertexAttribIPointer(JointSlotGlow, 3, GL_UNSIGNED_BYTE, Stride, Offset(offsetof(Vertex, Joint)));
  for (GLuint attribute = 0; attribute < Count; ++attribute) {
    glEnableVertexAttribArray(attribute);
    // Locations 0 to 3 advance with each vertex, and 4 to 9 with each instance.
    glVertexAttribDivisor(attribute, attribute >= Rows ? 1 : 0);
  }
}

GlMesh::~GlMesh() {
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteBuffers(2, _buffers.data());
}

void GlMesh::Draw(const Batch& batch, unsigned instanceBuffer) const {
  glBindVertexArray(_vertexArray);
  // Each pointer call below captures the buffer bound at that moment, so this must precede them.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);

  // ES 3.0 cannot start a draw at a later instance, so the attributes are pointed at it.
  constexpr GLsizei Stride = sizeof(Instance);
  const std::size_t first = batch.FirstInstance * sizeof(Instance);
  for (GLuint row = 0; row < 3; ++row) {
    // The rows sit at bytes 0, 16 and 32 of an `Instance`, so they have to remain its first
    // members.
    glVertexAttribPointer(Rows + row, 4, GL_FLOAT, GL_FALSE, Stride, Offset(first + row * sizeof(Vec4)));
  }
  glVertexAttribIPointer(Tints, 4, GL_UNSIGNED_INT, Stride, Offset(first + offsetof(Instance, Tints)));
  glVertexAttribPointer(PoseUnlit, 2, GL_FLOAT, GL_FALSE, Stride, Offset(first + offsetof(Instance, Pose)));
  glVertexAttribPointer(Extra, 4, GL_FLOAT, GL_FALSE, Stride, Offset(first + offsetof(Instance, Extra)));
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount()), GL_UNSIGNED_INT,
                          Offset(batch.FirstIndex() * sizeof(std::uint32_t)),
                          static_cast<GLsizei>(batch.InstanceCount));
}

}  // namespace kelvaro
