/*
 * Reads characters.json into plain values when the system is constructed. Each nested type
 * converts its own part through a static `Read`, and customers are resolved to loaded models
 * there, so later code works with pointers instead of names.
 */
#include "scenes/characters/CharacterLooks.h"

#include <algorithm>

#include "engine/data/ContentFiles.h"
#include "game/Scripts/NPC/CharacterInfo.h"

namespace kelvaro {

// A figure named "Fox" also needs a model named "FoxPortrait". The first portrait vertex in the
// clothes slot gives the tint for the whole garment, so a portrait without such a vertex is
// refused.
CharacterLooks::Customer CharacterLooks::Customer::Read(const Json& name) {
  const Model& figure = Models::Read(name);
  const Model* portrait = Models::Find(figure.Name + "Portrait");
  if (!portrait) name.Fail("there is no model named {}", figure.Name + "Portrait");
  const auto cloth = std::ranges::find(portrait->Vertices, CharacterInfo::ClothesSlot, &Vertex::Slot);
  if (cloth == portrait->Vertices.end()) name.Fail("its portrait wears no clothes");
  // Scales the channels from bytes to fractions: 255 becomes 1.0 and 51 becomes 0.2.
  return {&figure, {.Tint = Color(cloth->Colour) / 255.0f}};
}

CharacterLooks::Parcel CharacterLooks::Parcel::Read(const Json& json) {
  json.AllowOnly({"At", "Yaw"});
  return {json["At"].As<Vec3>(), json["Yaw"].As<float>()};
}

CharacterLooks::TrayLayout CharacterLooks::TrayLayout::Read(const Json& json) {
  json.AllowOnly({"Scale", "Drink", "Chips", "Burger"});
  return {json["Scale"].As<float>(), json["Drink"].As<Vec3>(), json["Chips"].As<Vec3>(), json["Burger"].As<Vec3>()};
}

CharacterLooks::CharacterLooks() {
  const Json file = ContentFiles::Read("characters.json");
  file.AllowOnly({"Customers", "Clothes", "HeadRoot", "Tray", "Parcels"});
  Customers = file["Customers"].As<std::vector<Customer>>();
  for (const Json& colour : file["Clothes"].Items()) Clothes.push_back({.Tint = Models::ReadColor(colour)});
  HeadRoot = file["HeadRoot"].As<Vec3>();
  Tray = file["Tray"].As<TrayLayout>();
  Parcels = file["Parcels"].As<std::vector<Parcel>>();
  if (Parcels.empty()) file["Parcels"].Fail("the courier must carry at least one");
}

}  // namespace kelvaro
