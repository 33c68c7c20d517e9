// The interface's colours, sizes and shapes, by name.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/graphics/Sprite.h"

namespace kelvaro {

/// A rounded box. An image's tint multiplies all of it but the shadow, so one white shape serves every colour.
struct ShapeStyle {
  /// Never more than half the shorter side, which makes a pill or a circle.
  float Radius = 0;
  Color Top{1};
  Color Bottom{1};
  float Border = 0;
  Color BorderColor{1};
  /// The height of the edge that shows below the face.
  float Lip = 0;
  Color LipColor{1};
  /// How far the shadow blurs, and how far it falls.
  float Shadow = 0;
  float ShadowDrop = 0;
  Color ShadowColor{0};
};

/// Read from the content's theme.json on first use. A bad file, or an unknown name, throws `DataError`.
class Theme : public System {
 public:
  Theme();

  static Color Colour(std::string_view name);
  static float Size(std::string_view name);
  static const ShapeStyle& Shape(std::string_view name);
  /// The picture of a shape. An unknown one is missed now, and not when it is painted.
  static Sprite ShapePicture(const std::string& name);
  static bool HasShape(std::string_view name) { return Get()._shapes.contains(name); }
  /// The picture for "<sprite=N>"; none for a number that the theme lacks.
  static Sprite InlineSprite(std::size_t number);

 private:
  template <class T>
  using Table = std::map<std::string, T, std::less<>>;

  static const Theme& Get() { return World::Use<Theme>(); }
  Color ReadColor(const Json& json, Color fallback) const;
  ShapeStyle ReadShape(const Json& json) const;

  Table<Color> _colors;
  Table<float> _sizes;
  Table<ShapeStyle> _shapes;
  std::vector<Sprite> _inlineSprites;
};

}  // namespace kelvaro
