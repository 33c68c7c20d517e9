// The content's values for how characters are dressed and what they carry.
#pragma once

#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/Model.h"

namespace kelvaro {

struct CharacterLooks : System {
  struct Customer {
    const Model* Figure;
    /// What it wears until it has been to a changing room: the clothes of its portrait.
    Material FirstClothes;

    static Customer Read(const Json& name);
  };

  struct Parcel {
    Vec3 At;
    float Yaw;

    static Parcel Read(const Json& json);
  };

  struct TrayLayout {
    float Scale;
    Vec3 Drink;
    Vec3 Chips;
    Vec3 Burger;

    static TrayLayout Read(const Json& json);
  };

  /// The first call reads the file, so the models must be loaded. Throws `DataError`.
  static const CharacterLooks& Get() { return World::Use<CharacterLooks>(); }
  CharacterLooks();

  std::vector<Customer> Customers;
  std::vector<Material> Clothes;
  Vec3 HeadRoot;
  TrayLayout Tray;
  std::vector<Parcel> Parcels;
};

}  // namespace kelvaro
