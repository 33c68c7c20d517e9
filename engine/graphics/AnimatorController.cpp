/*
 * Turns the content's pose files into controllers and hands them out by name. The first request in
 * a world reads all the files into a map that the world keeps, and later ones only search it.
 * Within a controller the joint names are read first, because limbs and poses are resolved to
 * joint indices through them. Idle poses, gaits and layers then fetch their poses by name from the
 * controller's own `PoseBook`.
 */
#include "engine/graphics/AnimatorController.h"

#include "engine/data/ContentFiles.h"

namespace kelvaro {

namespace {

// The bounds hold for speeds and strides alike. `Footwork` divides by a stride, so it must stay
// above 0.
constexpr float LeastGaitValue = 0.01f;
constexpr float GreatestGaitValue = 100;

struct Controllers : System {
  std::map<std::string, AnimatorController, std::less<>> ByName;
};

auto ReadControllers() {
  decltype(Controllers::ByName) controllers;
  for (const Json& file : ContentFiles::ReadAll("poses")) {
    for (const auto& [name, json] : file.Members()) {
      if (!controllers.emplace(name, AnimatorController::Read(json)).second) json.Fail("the name is taken");
    }
  }
  return controllers;
}

// A list that the file leaves out counts as empty.
std::vector<Json> ItemsIfAny(const Json& list) {
  return list ? list.Items() : std::vector<Json>();
}

auto MembersIfAny(const Json& record) {
  return record ? record.Members() : decltype(record.Members())();
}

/// The poses of one controller, which its other fields name.
struct PoseBook {
  Json Poses;
  std::vector<std::string> Joints;

  // Parses the pose anew for each field that names it, so two layers that share a pose hold a copy
  // each.
  Pose Read(const Json& name) const {
    const Json pose = Poses[name.As<std::string>()];
    if (!pose) name.Fail("no pose is called {}", name.As<std::string>());
    return {pose, Joints};
  }
};

std::vector<AnimatorController::Gait> ReadGaits(const Json& list, const PoseBook& book) {
  std::vector<AnimatorController::Gait> gaits;
  for (const Json& gait : ItemsIfAny(list)) {
    gait.AllowOnly({"speed", "stride", "pose"});
    const float speed = gait["speed"].Between(LeastGaitValue, GreatestGaitValue);
    // Speeds must strictly rise: `Footwork` searches the gaits by speed and divides by the
    // difference between neighbours. After a gait of 1.5, another of 1.5 fails.
    if (!gaits.empty() && speed <= gaits.back().Speed) gait["speed"].Fail("must be faster than the gait before");
    gaits.push_back({speed, gait["stride"].Between(LeastGaitValue, GreatestGaitValue), book.Read(gait["pose"])});
  }
  return gaits;
}

AnimatorController::Layer ReadLayer(const std::string& parameter, const Json& choices, const PoseBook& book) {
  AnimatorController::Layer layer{parameter, {}};
  for (const Json& choice : choices.Items()) {
    choice.AllowOnly({"value", "pose"});
    const bool added = layer.Poses.emplace(choice["value"].As<int>(), book.Read(choice["pose"])).second;
    if (!added) choice["value"].Fail("already has a pose");
  }
  return layer;
}

}  // namespace

const AnimatorController& AnimatorController::Named(std::string_view name) {
  auto& controllers = World::Use<Controllers>().ByName;
  // An empty map means that nothing has been read yet. It is assigned only once the whole reading
  // succeeds, so after a failure the next call starts afresh.
  if (controllers.empty()) controllers = ReadControllers();
  const auto controller = controllers.find(name);
  if (controller == controllers.end()) throw DataError("poses: no controller is called " + Excerpt(name));
  return controller->second;
}

AnimatorController AnimatorController::Read(const Json& json) {
  json.AllowOnly({"joints", "limbs", "idle", "speed", "gaits", "layers", "triggers", "poses"});
  AnimatorController controller;
  controller.Joints = json["joints"].Or(std::vector<std::string>());
  const auto& joints = controller.Joints;
  // A `Posture` has room for `MaxJoints` joints and is indexed by the numbers given out here.
  if (joints.size() > Model::MaxJoints) json["joints"].Fail("too many joints");
  for (const auto& [limb, end] : MembersIfAny(json["limbs"])) {
    // The member's name is the joint that stretches, its value the joint it reaches for.
    controller.Limbs.push_back({JointIndex(joints, limb, end), JointIndex(joints, end.As<std::string>(), end)});
  }

  const PoseBook book{json["poses"], joints};
  for (const Json& name : ItemsIfAny(json["idle"])) controller.Idle.push_back(book.Read(name));
  controller.Gaits = ReadGaits(json["gaits"], book);
  if (!controller.Gaits.empty()) controller.SpeedParameter = json["speed"].As<std::string>();
  for (const auto& [parameter, choices] : MembersIfAny(json["layers"])) {
    controller.Layers.push_back(ReadLayer(parameter, choices, book));
  }
  for (const auto& [trigger, pose] : MembersIfAny(json["triggers"])) {
    // Written out in place, not named from the book. The one joint such a pose can name is "Node",
    // at index 0.
    controller.Triggers.emplace(trigger, Pose(pose, {"Node"}));
  }
  return controller;
}

}  // namespace kelvaro
