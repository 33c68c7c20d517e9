// From a posture to the matrices that move a jointed model.
#pragma once

#include "engine/graphics/AnimatorController.h"

namespace kelvaro {

Posture RestPosture(const Model& model);

/// Fills `matrices` with each joint's move from rest, in the model's space.
void SolveJoints(const Model& model, const std::vector<AnimatorController::Limb>& limbs, const Posture& posture,
                 std::vector<Mat4>& matrices);

/// Puts a child of the model's node on a joint. It turns with the joint but keeps its own size.
void PlaceOnJoint(Node& node, const Model& model, const Posture& posture, const std::vector<Mat4>& matrices,
                  std::size_t joint);

}  // namespace kelvaro
