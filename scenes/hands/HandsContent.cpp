/*
 * Loads hands.json into the poses, button pictures and litter models that HandsContent::Get
 * shares.
 */
#include "scenes/hands/HandsContent.h"

#include "engine/data/ContentFiles.h"

namespace kelvaro {

HeldPose HeldPose::Read(const Json& json) {
  json.AllowOnly({"At", "Turn", "Scale"});
  // Only "At" is required; without the others the thing is unturned and at scale 1.
  return {json["At"].As<Vec3>(), Euler(json["Turn"].Or(Vec3(0))), json["Scale"].Or(1.0f)};
}

HandPictures HandPictures::Read(const Json& json) {
  const auto picture = [&](std::string_view key) { return json[key].As<Sprite>(); };
  // Filled by position, so this order must match the fields of HandPictures; two swapped sprites
  // would still compile.
  return {picture("OpenBox"), picture("PickLitter"), picture("PutDown"), picture("ThrowAway"), picture("Stock"),
          picture("Place"),   picture("Turn"),       picture("Serve"),   picture("PutAway")};
}

HandsContent::HandsContent() {
  const Json json = ContentFiles::Read("hands.json");
  // An entry "Can" is stored as "Rubbish/Can".
  for (const auto& [name, model] : json["Litter"].Members()) Litter["Rubbish/" + name] = &Models::Read(model);
  if (Litter.empty()) json["Litter"].Fail("is empty");
  Pictures = json["Pictures"].As<HandPictures>();
  Box = json["Box"].As<HeldPose>();
  Plate = json["Plate"].As<HeldPose>();
  Drink = json["Drink"].As<HeldPose>();
  Fries = json["Fries"].As<HeldPose>();
  Burger = json["Burger"].As<HeldPose>();
}

}  // namespace kelvaro
