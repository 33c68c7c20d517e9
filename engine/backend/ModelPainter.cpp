/*
 * Draws batches of models in list order, changing GL state and program only where the pass or the
 * use of joints changes. Upload puts a list's instances and poses on the GPU, and Paint then draws
 * either its world half or its hand half. The address in _uploaded tells which list the GPU data
 * belongs to, so the hand can reuse the world's upload. Icons take the hand's path with a list of
 * their own, inside a Snapshot. Programs and meshes are made at first use and kept.
 */
#include "engine/backend/ModelPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/backend/ModelShaders.h"
#include "engine/backend/Snapshot.h"

namespace kelvaro {
namespace {

void Switch(GLenum capability, bool on) {
  on ? glEnable(capability) : glDisable(capability);
}

// The pass's numeric value is the index, so this order must follow the enum's; `at` throws for a
// value past the end. Passes that share a name here get the same shader text and differ only in
// what SetState does.
std::string Defines(Pass pass, bool jointed) {
  constexpr std::array Variants{"SOLID", "LIQUID", "SHADOW", "FADED", "GLASS", "OUTLINE", "OUTLINE"};
  return std::string(jointed ? "#define JOINTED\n" : "") + "#define " + Variants.at(static_cast<std::size_t>(pass));
}

// The mask pass writes 1 to the stencil and nothing else, with no depth test, so hidden parts are
// marked too. The outline pass then draws only where the stencil is not 1, which leaves the ring
// around the shape. This needs the mask's batches to come before the outline's.
void SetState(Pass pass) {
  const bool solid = pass == Pass::Solid || pass == Pass::Liquid;
  const bool mask = pass == Pass::OutlineMask;
  const bool outline = mask || pass == Pass::Outline;
  Switch(GL_DEPTH_TEST, !mask);
  Switch(GL_STENCIL_TEST, outline);
  Switch(GL_BLEND, !solid && !outline);
  // Liquids keep their back faces, because the fragment shader paints those as the liquid's
  // surface.
  Switch(GL_CULL_FACE, pass != Pass::Liquid);
  Switch(GL_POLYGON_OFFSET_FILL, pass == Pass::Shadow);
  // Blended passes write no depth, or they would hide things behind them that are drawn later.
  glDepthMask(solid);
  glColorMask(!mask, !mask, !mask, !mask);
  glStencilFunc(mask ? GL_ALWAYS : GL_NOTEQUAL, 1, 1);
}

void ResetState() {
  for (const GLenum capability : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_BLEND, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL}) {
    glDisable(capability);
  }
  // glClear obeys these masks, so a mask left off would make a later clear do nothing.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindVertexArray(0);
}

// Scissor and depth mask both limit glClear, so they are set first. With 0 the colours stay, and
// only depth and stencil start afresh.
void Clear(GLbitfield buffers) {
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(buffers | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

/// Makes the covered part nearer than anything, so that none of its pixels is shaded.
void BlockCovered(const View& view) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(view.CoveredCorner.x, view.CoveredCorner.y, view.CoveredSize.x, view.CoveredSize.y);
  // Depth 0 is the nearest there is, so under GL_LEQUAL whatever lies behind it fails the test.
  // The clear value goes back to 1 because Clear relies on it.
  glClearDepthf(0);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glClearDepthf(1);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

ModelPainter::ModelPainter(const Look& look) : _look(look), _iconList(look) {
  glGenBuffers(1, &_instances);
  glGenTextures(1, &_poses);
  glBindTexture(GL_TEXTURE_2D, _poses);
  // Float texels cannot be filtered in OpenGL ES 3.0, and the default filter expects mipmaps that
  // are not uploaded. With any filter but nearest the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

ModelPainter::~ModelPainter() {
  glDeleteBuffers(1, &_instances);
  glDeleteTextures(1, &_poses);
}

void ModelPainter::PaintWorld(const DrawList& list, Color background) {
  glViewport(0, 0, list.GetView().Size.x, list.GetView().Size.y);
  glClearColor(background.r, background.g, background.b, background.a);
  Clear(GL_COLOR_BUFFER_BIT);
  BlockCovered(list.GetView());
  // Uploaded each time: a list that was refilled keeps its address, so _uploaded cannot show that
  // its contents changed.
  Upload(list);
  Paint(list, false);
}

void ModelPainter::PaintHand(const DrawList& list) {
  // Returning before the clear keeps the world's depth when the hand is empty.
  if (std::ranges::none_of(list.Batches(), &Batch::InHand)) return;
  Clear(0);
  if (_uploaded != &list) Upload(list);
  Paint(list, true);
}

Bitmap ModelPainter::Icon(const Model& model, Vec2i size, Vec2 angles) {
  std::vector<Vec3> points;
  for (const Vertex& vertex : model.Vertices) points.push_back(vertex.Position);
  ModelRenderer subject(model);
  // PaintHand skips batches that are not in hand, so the subject has to count as held.
  subject.InHand = true;
  _iconList.Begin(View::Framing(points, angles, size));
  _iconList.Add(subject, model, Mat4(1), 0);
  _iconList.Finish();
  return Snapshot(size, [&] {
    // PaintHand compares only addresses, and each icon reuses _iconList. Without this the second
    // icon in a row would be drawn with the first one's instances.
    Upload(_iconList);
    PaintHand(_iconList);
  });
}

void ModelPainter::Upload(const DrawList& list) {
  _uploaded = &list;
  glBindBuffer(GL_ARRAY_BUFFER, _instances);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Instances().size() * sizeof(Instance)),
               list.Instances().data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _poses);
  // Each pose is one row, and the vertex shader reads three texels for each joint: joint 2 of pose
  // 5 lies at x 6 to 8, y 5. The driver's largest texture height therefore limits the poses in one
  // list.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, std::tuple_size_v<DrawList::Pose>,
               static_cast<GLsizei>(list.Poses().size()), 0, GL_RGBA, GL_FLOAT, list.Poses().data());
}

void ModelPainter::Paint(const DrawList& list, bool inHand) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _poses);
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glPolygonOffset(-1, -2);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  // Opacity has its own factors so that it adds up rightly on a transparent picture: 0.5 over
  // nothing stays 0.5, where GL_SRC_ALPHA would make it 0.25. Colours end up multiplied by
  // opacity, which Snapshot undoes.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  std::optional<std::pair<Pass, bool>> current;
  for (const Batch& batch : list.Batches()) {
    if (batch.InHand != inHand) continue;
    const std::pair variant(batch.Kind, !batch.Mesh->Joints.empty());
    // `exchange` stores the new variant and returns the old one. The empty optional equals no
    // variant, so the first batch always sets everything up.
    if (std::exchange(current, variant) != variant) {
      SetState(batch.Kind);
      UseProgram(variant.first, variant.second, list.GetView());
    }
    // Meshes are found by the model's address, so no other model may take over that address while
    // this painter lives.
    _meshes.try_emplace(batch.Mesh, *batch.Mesh).first->second.Draw(batch, _instances);
  }
  ResetState();
}

void ModelPainter::UseProgram(Pass pass, bool jointed, const View& view) {
  const GlProgram& program =
      _programs.try_emplace({pass, jointed}, ModelVertexShader, ModelFragmentShader, Defines(pass, jointed))
          .first->second;
  // Uniforms belong to a program and not to the context, so they are all set again after each
  // switch.
  program.Use();
  program.Set("viewMatrix", view.Matrix());
  program.Set("eye", view.Eye);
  program.Set("skyLight", _look.SkyLight);
  program.Set("groundLight", _look.GroundLight);
  program.Set("sunLight", _look.SunLight);
  program.Set("toSun", _look.ToSun);
  program.Set("fillLight", _look.FillLight);
  program.Set("toFill", _look.ToFill);
  program.Set("richness", _look.Richness);
  program.Set("rim", _look.Rim);
  program.Set("sheen", _look.Sheen);
  program.Set("hazeColour", Vec3(_look.HazeColour));
  // Icons get no haze; having _iconList as the uploaded list is what marks an icon.
  program.Set("hazePerMetre", _uploaded == &_iconList ? 0 : _look.HazePerMetre);
  program.Set("outlineColour", _look.OutlineColour);
}

}  // namespace kelvaro
