// The look of what the player picks up and holds.
#pragma once

#include <map>
#include <string>

#include "engine/graphics/Model.h"
#include "engine/graphics/Sprite.h"

namespace kelvaro {

/// Where something sits on what carries it.
struct HeldPose {
  Vec3 At{0};
  Quat Turn = NoRotation;
  float Scale = 1;

  static HeldPose Read(const Json& json);
};

/// The pictures on the context buttons.
struct HandPictures {
  Sprite OpenBox;
  Sprite PickLitter;
  Sprite PutDown;
  Sprite ThrowAway;
  Sprite Stock;
  Sprite Place;
  Sprite Turn;
  Sprite Serve;
  Sprite PutAway;

  static HandPictures Read(const Json& json);
};

/// Read from hands.json on first use, which is when the templates are registered.
struct HandsContent : System {
  HandsContent();
  static const HandsContent& Get() { return World::Use<HandsContent>(); }

  /// By `ResourceName`.
  std::map<std::string, const Model*> Litter;
  HandPictures Pictures;
  HeldPose Box;
  HeldPose Plate;
  HeldPose Drink;
  HeldPose Fries;
  HeldPose Burger;
};

}  // namespace kelvaro
