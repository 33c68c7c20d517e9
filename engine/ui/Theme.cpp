/*
 * Loads the theme file once into tables of colours, sizes, shapes and inline pictures, and answers
 * lookups by name from them. The static functions go through the one theme in the world, which is
 * built on first use. While it is being built, the readers use the member tables directly, since
 * asking for the theme would need the one under construction.
 */
#include "engine/ui/Theme.h"

#include <fmt/format.h>

#include <optional>

#include "engine/data/ContentFiles.h"
#include "engine/graphics/HexColor.h"

namespace kelvaro {

namespace {

constexpr const char* ThemeFile = "theme.json";

// Returns a reference into the table, and names the section and entry in the error.
template <class Table>
const auto& Lookup(const Table& table, std::string_view section, std::string_view name) {
  const auto found = table.find(name);
  if (found == table.end()) throw DataError(fmt::format("{}: {}.{}: missing", ThemeFile, section, name));
  return found->second;
}

}  // namespace

Theme::Theme() {
  const Json theme = ContentFiles::Read(ThemeFile);
  theme.AllowOnly({"Colors", "Sizes", "Shapes", "InlineSprites"});
  // Colours come first because shapes refer to them by name. Each one is stored as soon as it is
  // read, so a later colour can reuse an earlier one.
  for (const auto& [name, color] : theme["Colors"].Members()) _colors[name] = ReadColor(color, Color(0));
  for (const auto& [name, size] : theme["Sizes"].Members()) _sizes[name] = size.Between(1.0f, 2000.0f);
  for (const auto& [name, shape] : theme["Shapes"].Members()) _shapes[name] = ReadShape(shape);
  for (const Json& picture : theme["InlineSprites"].Items()) {
    // Reading a shape's name asks for the theme, which is not there yet.
    if (picture.As<std::string>().starts_with("shape:")) picture.Fail("cannot be a shape");
    _inlineSprites.push_back(picture.As<Sprite>());
  }
  // The painter's own, which no scene asks for.
  for (const char* shape : {"KeyCap", "ScrollBar"}) Lookup(_shapes, "Shapes", shape);
}

Color Theme::Colour(std::string_view name) {
  return Lookup(Get()._colors, "Colors", name);
}

float Theme::Size(std::string_view name) {
  return Lookup(Get()._sizes, "Sizes", name);
}

const ShapeStyle& Theme::Shape(std::string_view name) {
  return Lookup(Get()._shapes, "Shapes", name);
}

// The lookup is made only for its exception; its result is not needed.
Sprite Theme::ShapePicture(const std::string& name) {
  Shape(name);
  return Sprite::Shape(name);
}

Sprite Theme::InlineSprite(std::size_t number) {
  return number < Get()._inlineSprites.size() ? Get()._inlineSprites[number] : Sprite{};
}

// Returns the fallback when the key is absent. A known name is tried before the hex form, and text
// that is neither is an error.
Color Theme::ReadColor(const Json& json, Color fallback) const {
  if (!json) return fallback;
  const auto text = json.As<std::string>();
  if (const auto named = _colors.find(text); named != _colors.end()) return named->second;
  // Fail has to leave by throwing, because the value is dereferenced right after the check.
  const std::optional<Color> color = ParseHexColor(text);
  if (!color) json.Fail("expected #rrggbb, #rrggbbaa or the name of a colour above");
  return *color;
}

// Absent lengths become 0. Bottom and lip fall back to the top colour, so a shape that gives only
// Top is one flat colour without border, lip or shadow.
ShapeStyle Theme::ReadShape(const Json& json) const {
  json.AllowOnly(
      {"Radius", "Top", "Bottom", "Border", "BorderColor", "Lip", "LipColor", "Shadow", "ShadowDrop", "ShadowColor"});
  const auto length = [&](const char* key) { return json[key] ? json[key].Between(0.0f, 1000.0f) : 0.0f; };
  const Color top = ReadColor(json["Top"], Color(1));
  return {.Radius = length("Radius"),
          .Top = top,
          .Bottom = ReadColor(json["Bottom"], top),
          .Border = length("Border"),
          .BorderColor = ReadColor(json["BorderColor"], Color(1)),
          .Lip = length("Lip"),
          .LipColor = ReadColor(json["LipColor"], top),
          .Shadow = length("Shadow"),
          .ShadowDrop = length("ShadowDrop"),
          .ShadowColor = ReadColor(json["ShadowColor"], Color(0))};
}

}  // namespace kelvaro
