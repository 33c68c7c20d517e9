/*
 * Builds the menu as two screens in one scene: the frame with the title and the login button, and
 * a splash at the Cover order that repeats the title above a loading line. Both are handed to the
 * MenuUI on the frame, which is returned so that the caller can give it the login object. Nothing
 * here switches between the two.
 */
#include "scenes/menu/MenuScreen.h"

#include <array>

#include "engine/data/Localization.h"
#include "engine/ui/text/Utf8.h"
#include "scenes/ui/Kit.h"

namespace kelvaro {
namespace {

using namespace Kit;

constexpr std::array TileColours{"Red", "Orange", "Gold", "Green", "Teal", "Blue", "Purple"};
const Vec2 TileSize{176, 206};
constexpr float TileTilt = 5;
constexpr float BobHeight = 14;
constexpr float BobSeconds = 1.3f;
/// Each tile is a little slower than the last, so that they drift out of step.
constexpr float BobLag = 0.09f;

/// The title as a row of toy blocks, a letter on each.
Element BuildTitle(Element parent) {
  const Element title = Box(parent, "Title").Size({1400, 330});
  const Element row = Box(title).AlongTop(TileSize.y).Row(8, Vec2(0), Anchor::Center);
  std::size_t index = 0;
  // Decoded first, so that a letter of several bytes gets one block and not one for each byte.
  for (const char32_t letter : DecodeUtf8(Localization::Get("Game.Title"))) {
    // The colours repeat after seven letters: the eighth has index 7, and 7 % 7 is 0, so it is red
    // again.
    const char* colour = TileColours[index % TileColours.size()];
    const Element tile = Shape(Box(row).Size(TileSize), "TitleBlock", colour);
    Shape(tile, "Gloss").AlongTop(TileSize.y * 0.42f, {12, 11, 12});
    EmbossedText(tile, EncodeUtf8({&letter, 1}), "Logo", colour).Fill({0, -18, 0, 4});
    tile->SetLocalRotation(Euler({0, 0, index % 2 == 0 ? TileTilt : -TileTilt}));
    // The index goes up only here, after the colour and the tilt have used it. The first tile
    // takes 1.3 seconds, the second 1.39 and the third 1.48.
    const float seconds = BobSeconds + BobLag * static_cast<float>(index++);
    MoveAnchored(tile.Get<RectTransform>(), {0, BobHeight}, seconds).SetEase(Ease::InOutSine).Loop();
  }
  const Element plate = Shape(title, "Plate").At(Anchor::Bottom, Vec2(0), {0, 96}).Row(0, {48, 0}).FitWidth();
  Text(plate, Localization::Get("Menu.Motto"), "Heading").Bold().Size({0, 96}).FitWidth();
  return title;
}

}  // namespace

MenuUI& BuildMenuScreen(Node& scene) {
  const Element frame = Screen(scene, "Menu", ScreenOrder::HeadsUp).Grouped();
  // The mouse stays a pointer for as long as the menu is up.
  frame->Add<Modal>();
  BuildTitle(frame).At(Anchor::Top, {0, 76});

  const Element splash = Screen(scene, "Splash", ScreenOrder::Cover).Grouped();
  Shape(splash, "Backdrop");
  BuildTitle(splash).At(Anchor::Center, {0, 110});
  const Element loading = Box(splash).At(Anchor::Center, {0, -220}, {900, 110}).Row(24, Vec2(0), Anchor::Center);
  Picture(loading, Sprite::Emoji("🛒"), 84);
  Text(loading, Localization::Get("Menu.Starting"), "Body", "Muted").Bold().FitWidth();

  MenuUI& menu = frame->Add<MenuUI>();
  menu.FrameCanvasGroup = frame;
  menu.StartMask = splash;
  menu.Icon = loading;
  menu.TapTapLoginButton =
      TextButton(frame, Sprite::Emoji("🛍"), Localization::Get("Menu.Login"), "Green", 560, "MenuButton")
          .At(Anchor::Bottom, {0, 64})
          .Shortcut(Key::Enter);
  // The dereference relies on TextButton having put a Label below the button.
  Label& caption = *menu.TapTapLoginButton->GetNode().Find<Label>();
  caption.FontSize = Theme::Size("Title");
  return menu;
}

}  // namespace kelvaro
