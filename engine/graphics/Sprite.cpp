/*
 * Takes a picture's name from JSON and checks nothing but its prefix, so a string without a known
 * one fails.
 */
#include "engine/graphics/Sprite.h"

#include "engine/data/Json.h"

namespace kelvaro {

Sprite Sprite::Read(const Json& json) {
  Sprite sprite{json.As<std::string>()};
  for (const char* scheme : {"model:", "emoji:", "file:", "shape:"}) {
    if (sprite.Name.starts_with(scheme)) return sprite;
  }
  json.Fail("expected a picture that starts with model:, emoji:, file: or shape:");
}

}  // namespace kelvaro
