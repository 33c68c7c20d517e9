// What lives behind the menu: the mall with every shop open, a cast of animals, and a camera that drifts.
#pragma once

#include "engine/core/Templates.h"
#include "scenes/mall/MallPlan.h"

namespace kelvaro {

struct MenuBackdrop {
  struct Actor {
    Template Figure;
    Spot Place;
    int Pose = 0;
    /// May be unset.
    Template Held;

    static Actor Read(const Json& json);
  };

  /// The camera swings between the two eyes, always looking at the target.
  Vec3 EyeFrom{0};
  Vec3 EyeTo{0};
  Vec3 Target{0};
  float FieldOfView = 0;
  float DriftSeconds = 0;
  std::vector<Actor> Cast;
  std::vector<PropPlan> Props;

  /// Reads menu.json. The templates of the customers and the goods must be registered.
  static MenuBackdrop Load();
  void Build(Node& scene, MallPlan mall) const;
};

}  // namespace kelvaro
