// Reading a picture's name from the content. It is here because the interface knows the fonts and the theme.
#include <fmt/format.h>

#include <array>

#include "engine/data/ContentFiles.h"
#include "engine/graphics/Model.h"
#include "engine/ui/Theme.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Utf8.h"

namespace kelvaro {
namespace {

// The name must decode to exactly one code point, so an emoji joined from several, such as a flag,
// is refused. The count is checked first, which keeps the index valid for an empty name.
bool IsEmoji(const std::string& name) {
  const auto characters = DecodeUtf8(name);
  return characters.size() == 1 && Fonts::Get().HasEmoji(characters[0]);
}

bool IsPictureFile(const std::string& name) {
  return Bitmap::CanLoad(ContentFiles::Folder() / "pictures" / name);
}

bool IsModel(const std::string& name) {
  return Models::Find(name) != nullptr;
}

// Asks the theme, which is loaded if this is its first use.
bool IsShape(const std::string& name) {
  return Theme::HasShape(name);
}

}  // namespace

// The prefix picks the check, and the sprite keeps the whole text: "shape:KeyCap" is looked up as
// "KeyCap" but stored with its prefix. Fail must not return, as no sprite follows the last call.
Sprite Sprite::Read(const Json& json) {
  static constexpr std::array Schemes{std::pair{"model", &IsModel}, std::pair{"emoji", &IsEmoji},
                                      std::pair{"file", &IsPictureFile}, std::pair{"shape", &IsShape}};
  const auto text = json.As<std::string>();
  for (const auto& [scheme, exists] : Schemes) {
    const std::string prefix = fmt::format("{}:", scheme);
    if (!text.starts_with(prefix)) continue;
    const std::string name = text.substr(prefix.size());
    if (!exists(name)) json.Fail("there is no such picture \"{}\"", text);
    return {text};
  }
  json.Fail("expected a picture that starts with model:, emoji:, file: or shape:");
}

}  // namespace kelvaro
