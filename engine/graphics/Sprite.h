// A picture, known by name. Whoever draws it makes it at the size needed.
#pragma once

#include <string>

namespace kelvaro {

class Json;

struct Sprite {
  /// "model:Cola" is rendered from that model, "emoji:📦" comes from the emoji font, "file:tutorial/1.png" is in
  /// the content's pictures, and "shape:Card" is drawn from the theme. Empty for no picture.
  std::string Name;

  static Sprite OfModel(const std::string& model) { return {"model:" + model}; }
  static Sprite Emoji(const std::string& character) { return {"emoji:" + character}; }
  static Sprite File(const std::string& path) { return {"file:" + path}; }
  static Sprite Shape(const std::string& shape) { return {"shape:" + shape}; }
  /// Refuses a picture that does not exist.
  static Sprite Read(const Json& json);

  explicit operator bool() const { return !Name.empty(); }
  bool operator==(const Sprite&) const = default;
};

}  // namespace kelvaro
