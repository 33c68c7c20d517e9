/*
 * Poses a model's joints each time its renderer is about to draw, and plays one-off poses on the
 * node itself. Setters only store layer values and the speed; PoseModel later builds the wanted
 * posture from idle, footwork and layer poses, blends it with the one shown before, solves the
 * joint matrices and places the followers. Triggers take a separate path: a routine drives the
 * node's rotation and scale until the pose ends or is stopped, and needs no renderer.
 */
#include "engine/graphics/Animator.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Skeleton.h"

namespace kelvaro {

namespace {

// A change of pose is spread over this time: 0.055 seconds after it, _blend is 0.25.
constexpr float BlendSeconds = 0.22f;
/// After this long out of sight there is nothing to blend from.
constexpr double ForgetSeconds = 0.5;

/// Keeps a crowd from breathing and blinking as one, without drawing on the game's generator.
struct IdleOffsets : System {
  // Successive animators start their idle poses at 1.618, 3.236, 4.854 seconds and so on.
  static constexpr double Spacing = 1.618;

  double Take() { return Last += Spacing; }

  double Last = 0;
};

void ReportUnknown(std::string_view parameter) {
  Log::Write(Log::Level::Fault, fmt::format("the animator has no such parameter: {}", parameter));
}

}  // namespace

Animator::Animator(const AnimatorController& controller, ModelRenderer* renderer)
    : _controller(controller),
      _layers(controller.Layers.size()),
      _renderer(renderer),
      _footwork(controller.Gaits),
      _idleOffset(World::Use<IdleOffsets>().Take()) {
  if (!renderer) return;
  const Model& model = renderer->GetModel();
  // Names must match in number and in order, not merely as a set.
  if (!std::ranges::equal(model.Joints, controller.Joints, {}, &Joint::Name)) {
    throw DataError(
        fmt::format("models: {}: its joints are not those that its controller in poses moves", Excerpt(model.Name)));
  }
  renderer->BeforeDraw = {this, &Animator::PoseModel};
}

Animator::Animator(std::string_view controller, ModelRenderer* renderer)
    : Animator(AnimatorController::Named(controller), renderer) {}

void Animator::SetInteger(std::string_view parameter, int value) {
  const auto index = FindLayer(parameter);
  // Setting the same value again leaves Since alone, so a pose in progress does not start over.
  if (!index || _layers[*index].Value == value) return;
  _layers[*index].Value = value;
  _layers[*index].Since = Time::Now();
}

int Animator::GetInteger(std::string_view parameter) const {
  const auto index = FindLayer(parameter);
  return index ? _layers[*index].Value : 0;
}

void Animator::SetFloat(std::string_view parameter, float value) {
  if (IsSpeed(parameter)) _speed = value;
}

float Animator::GetFloat(std::string_view parameter) const {
  return IsSpeed(parameter) ? _speed : 0;
}

void Animator::SetTrigger(std::string_view parameter) {
  const auto trigger = _controller.Triggers.find(parameter);
  if (trigger == _controller.Triggers.end()) return ReportUnknown(parameter);
  // A pose still playing is cut off and the node reset first, so that two routines never drive it
  // together.
  StopPlaying();
  if (IsRunning()) Start(PlayOnce(&trigger->second));
}

Node& Animator::AddFollower(std::string name, std::string_view joint) {
  const auto& joints = _renderer->GetModel().Joints;
  const auto found = std::ranges::find(joints, joint, &Joint::Name);
  if (found == joints.end()) throw DataError(fmt::format("model {}: no joint {}", _renderer->GetModel().Name, joint));
  Node& follower = _renderer->GetNode().AddChild(std::move(name), found->Pivot);
  // The joint is kept as an index into the model's joints, which PoseModel passes on at each draw.
  _followers.push_back({follower, static_cast<std::size_t>(found - joints.begin())});
  return follower;
}

void Animator::OnDisable() {
  StopPlaying();
}

std::optional<std::size_t> Animator::FindLayer(std::string_view parameter) const {
  // The index found serves both lists, since the constructor gives _layers one state for each
  // layer of the controller.
  for (std::size_t index = 0; index < _layers.size(); ++index) {
    if (_controller.Layers[index].Parameter == parameter) return index;
  }
  ReportUnknown(parameter);
  return std::nullopt;
}

bool Animator::IsSpeed(std::string_view parameter) const {
  const bool known = parameter == _controller.SpeedParameter;
  if (!known) ReportUnknown(parameter);
  return known;
}

void Animator::PoseModel() {
  const double now = Time::Now();
  const std::optional<double> before = std::exchange(_drawnAt, now);
  bool changed = false;
  // Shown takes the new value and its old one is compared. The |= does not short-circuit, so every
  // layer is brought up to date even after a change was found.
  for (LayerState& layer : _layers) changed |= std::exchange(layer.Shown, layer.Value) != layer.Value;

  if (before && now - *before <= ForgetSeconds) {
    if (changed) {
      // Starts from what was last drawn, even halfway through another blend, so that the model
      // does not jump.
      _blendFrom = _shown;
      _blend = 0;
    }
    const auto seconds = static_cast<float>(now - *before);
    _blend = std::min(_blend + seconds / BlendSeconds, 1.0f);
    _footwork.Advance(Position(), _speed, seconds);
  } else {
    // On the first draw, or after a gap such as 0.6 seconds, the blend counts as finished and the
    // footwork resumes without being advanced over the gap.
    _blend = 1;
    _footwork.Resume(Position(), _speed);
  }
  // Smoothstep eases both ends: a _blend of 0.25 weighs about 0.16, and 0.5 weighs 0.5.
  _shown = Mix(_blendFrom, WantedPosture(), glm::smoothstep(0.0f, 1.0f, _blend));

  const Model& model = _renderer->GetModel();
  // The matrices have to be solved before the followers are placed by them.
  SolveJoints(model, _controller.Limbs, _shown, _renderer->JointMatrices);
  for (const auto& [target, joint] : _followers) {
    if (target) PlaceOnJoint(*target, model, _shown, _renderer->JointMatrices, joint);
  }
}

Posture Animator::WantedPosture() const {
  const Posture rest = RestPosture(_renderer->GetModel());
  Posture posture = rest;
  // Order matters: idle, footwork and then the layers, in the controller's order, each work on the
  // posture the earlier ones left. A layer whose value has no pose adds nothing.
  for (const Pose& idle : _controller.Idle) idle.Apply((Time::Now() + _idleOffset) / idle.Seconds(), rest, posture);
  _footwork.Apply(rest, posture);
  for (std::size_t index = 0; index < _layers.size(); ++index) {
    const auto& poses = _controller.Layers[index].Poses;
    const auto picked = poses.find(_layers[index].Value);
    if (picked == poses.end()) continue;
    const Pose& pose = picked->second;
    // Time is passed in lengths of the pose: 3 seconds after the value was set, a pose of 2
    // seconds gets 1.5.
    pose.Apply((Time::Now() - _layers[index].Since) / pose.Seconds(), rest, posture);
  }
  return posture;
}

Routine Animator::PlayOnce(const Pose* pose) {
  _playing = true;
  const Posture rest;
  Posture posture;
  // The share played stays below 1, so the end pose itself is not set; StopPlaying then puts the
  // node back to no rotation and a scale of 1.
  for (float played = 0; played < pose->Seconds(); played += Time::Delta()) {
    pose->Apply(played / pose->Seconds(), rest, posture);
    GetNode().SetLocalRotation(posture.front().Rotation);
    GetNode().SetLocalScale(posture.front().Scale);
    co_await NextFrame();
  }
  StopPlaying();
}

void Animator::StopPlaying() {
  // With nothing playing, the node keeps whatever rotation and scale others gave it.
  if (!std::exchange(_playing, false)) return;
  StopRoutines();
  GetNode().SetLocalRotation(NoRotation);
  GetNode().SetLocalScale(1);
}

}  // namespace kelvaro
