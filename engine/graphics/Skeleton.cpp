/*
 * Turns a posture into a matrix for each joint, which carries points of the resting model to their
 * posed places. `SolveJoints` first chains joints from parent to child, then gives limbs matrices
 * that reach between two pivots. `PlaceOnJoint` reads those matrices, so it comes after.
 */
#include "engine/graphics/Skeleton.h"

namespace kelvaro {

namespace {

/// Applies `shape` about `pivot`, and takes the pivot to `position`.
Mat4 About(Vec3 pivot, const glm::mat3& shape, Vec3 position) {
  Mat4 matrix(shape);
  // The shape alone would move the pivot to `shape * pivot`; the translation makes up the
  // difference to `position`.
  matrix[3] = Vec4(position - shape * pivot, 1);
  return matrix;
}

Mat4 LocalMatrix(Vec3 pivot, const JointPose& pose) {
  glm::mat3 shape = glm::mat3_cast(pose.Rotation);
  // Scaling the columns scales along the joint's own axes, before the rotation.
  for (int axis = 0; axis < 3; ++axis) shape[axis] *= pose.Scale[axis];
  return About(pivot, shape, pose.Position);
}

/// Turns `from` into `to`, stretching along it and leaving the thickness alone.
glm::mat3 Reach(Vec3 from, Vec3 to) {
  if (IsZero(from) || IsZero(to)) return glm::mat3(1);
  const Vec3 along = glm::normalize(from);
  const float growth = glm::length(to) / glm::length(from) - 1;
  // Stretches first, then turns. From length 2 to 3 the growth is 0.5, so lengths along the limb
  // become 1.5 times as long and those across it stay.
  return glm::mat3_cast(Quat(along, glm::normalize(to))) * (glm::mat3(1) + growth * glm::outerProduct(along, along));
}

Vec3 PivotOf(const Model& model, const std::vector<Mat4>& matrices, std::size_t joint) {
  return matrices[joint] * Vec4(model.Joints[joint].Pivot, 1);
}

}  // namespace

Posture RestPosture(const Model& model) {
  Posture rest;
  for (std::size_t joint = 0; joint < model.Joints.size(); ++joint) rest[joint].Position = model.Joints[joint].Pivot;
  return rest;
}

void SolveJoints(const Model& model, const std::vector<AnimatorController::Limb>& limbs, const Posture& posture,
                 std::vector<Mat4>& matrices) {
  matrices.resize(model.Joints.size());
  for (std::size_t index = 0; index < matrices.size(); ++index) {
    const Joint& joint = model.Joints[index];
    const Mat4 local = LocalMatrix(joint.Pivot, posture[index]);
    // A parent comes earlier in the list, so its matrix is already finished.
    matrices[index] = joint.Parent < 0 ? local : matrices[static_cast<std::size_t>(joint.Parent)] * local;
  }
  // A limb's new matrix leaves its own pivot where it was, so limbs may come in any order, even
  // when one ends at another. Children of a limb keep their matrices from the first pass.
  for (const auto& [limb, end] : limbs) {
    const Vec3 pivot = model.Joints[limb].Pivot;
    const Vec3 root = PivotOf(model, matrices, limb);
    matrices[limb] = About(pivot, Reach(model.Joints[end].Pivot - pivot, PivotOf(model, matrices, end) - root), root);
  }
}

void PlaceOnJoint(Node& node, const Model& model, const Posture& posture, const std::vector<Mat4>& matrices,
                  std::size_t joint) {
  // Built from the posture's rotations, not the matrices, so that scale and a limb's stretching
  // stay out of it. Each parent's turn goes on the left, to be applied after its child's.
  Quat rotation = posture[joint].Rotation;
  for (int above = model.Joints[joint].Parent; above >= 0;) {
    const auto index = static_cast<std::size_t>(above);
    rotation = posture[index].Rotation * rotation;
    above = model.Joints[index].Parent;
  }
  node.SetLocalPosition(PivotOf(model, matrices, joint));
  node.SetLocalRotation(rotation);
}

}  // namespace kelvaro
