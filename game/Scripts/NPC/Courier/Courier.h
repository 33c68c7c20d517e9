// The courier: carries the queued parcels in through the passage and leaves each as a box at its shop's door.
#pragma once

#include <vector>

#include "engine/data/Localization.h"
#include "engine/graphics/Sprite.h"
#include "game/Scripts/NPC/AnimalAnimator.h"

namespace kelvaro {

class Courier : public Component {
 public:
  /// The boxes that it carries, one for each parcel of a trip. The last is unloaded first.
  std::vector<Handle<Node>> Boxs;
  Handle<AnimalAnimator> _AnimalAnimator;
  Sprite MessageIcon;
  LocalizedText ExpressageMessageLocalized;
  /// The room that a delivered box needs.
  Vec3 BoxSize{0};

 private:
  void OnStart() override { Start(WaitPackage()); }

  Routine WaitPackage();
  Routine ExpressDelivery();
  Routine ReturnRoot();
  /// Turns the oldest parcel into a box, in place of the one `carried`.
  Routine Deliver(Handle<Node> carried);
  Routine WalkTo(Handle<Node> point);

  /// The point last walked to.
  Handle<Node> _standingAt;
};

}  // namespace kelvaro
