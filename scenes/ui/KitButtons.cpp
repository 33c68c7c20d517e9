/*
 * Makes buttons out of theme shapes and derives their measurements from one named size. Pressable
 * adds the click and the press effect to any element; TextButton and IconButton apply it to a
 * shape and put their contents on a "Face" child, and CloseButton is an IconButton with a drawn
 * cross.
 */
#include "game/Scripts/UI/Main/ButtonInteraction.h"
#include "scenes/ui/Kit.h"

namespace kelvaro::Kit {
namespace {

constexpr float PressedScale = 0.92f;
constexpr float PressSeconds = 0.07f;

/// The part of a chunky shape that lies above its lip.
Element Face(Element button, std::string_view shape) {
  // Contents centre on the upper surface: on a button 100 high with a lip of 10 the middle is at
  // 45, not 50.
  return Box(button, "Face").Fill({.Bottom = Theme::Shape(shape).Lip});
}

/// White writing would be lost on it.
bool IsPale(std::string_view colour) {
  // White (1, 1, 1) passes and pure red (1, 0, 0) does not. Blue is not looked at.
  const Color tint = Theme::Colour(colour);
  return tint.r > 0.9f && tint.g > 0.75f;
}

}  // namespace

Element Pressable(Element element) {
  element->Add<Button>();
  ButtonInteraction& effect = element->Add<ButtonInteraction>();
  effect.IsZoom = true;
  effect.ZoomSize = PressedScale;
  effect.ZoomTime = PressSeconds;
  return element;
}

Element TextButton(Element parent, Sprite icon, std::string text, std::string_view colour, float width,
                   std::string_view size) {
  const float height = Theme::Size(size);
  const Element button = Pressable(Shape(parent, "Button", colour)).Size({width, height});
  // Loose keeps the gloss out of the row laid out next, which then has only the face to place.
  Shape(button, "Gloss").Loose().AlongTop(height * 0.46f, {7, 6, 7});
  button.Row(0, Vec2(0), Anchor::Top);
  if (width == 0) button.FitWidth();

  const Element face = Face(button, "Button").Row(height * 0.11f, {height * 0.3f, 0}).FitWidth();
  Picture(face, std::move(icon), height * 0.54f);
  // Lower buttons take smaller type; one exactly as high as "Button" keeps "Body". Below, just one
  // arm runs, so the text is moved once.
  const std::string_view type = height < Theme::Size("Button") ? "Small" : "Body";
  (IsPale(colour) ? Text(face, std::move(text), type).Bold() : EmbossedText(face, std::move(text), type, colour))
      .FitWidth();
  return button;
}

Element IconButton(Element parent, Sprite icon, std::string_view colour, std::string_view size) {
  const float side = Theme::Size(size);
  const float lip = Theme::Shape("FloatingButton").Lip;
  // The lip is added to the height, which leaves a square face for the round ring.
  const Element button = Pressable(Shape(parent, "FloatingButton", colour)).Size({side, side + lip});
  const Element face = Face(button, "FloatingButton");
  Shape(face, "Ring").Tint("White", 0.7f);
  Picture(face, std::move(icon), side * 0.62f);
  return button;
}

Element CloseButton(Element parent) {
  const Element button = IconButton(parent, {}, "Red", "Button").Named("CloseButton").Shortcut(Key::Escape);
  for (const float degrees : {45.0f, -45.0f}) {
    Shape(button["Face"], "Pill").Size({58, 14})->SetLocalRotation(Euler({0, 0, degrees}));
  }
  return button;
}

}  // namespace kelvaro::Kit
