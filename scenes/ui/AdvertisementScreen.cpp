/*
 * Builds the screen of a pretend advertisement, with a poster of wares, a progress bar and a
 * countdown, and returns the `LocalAdvertisements` service that runs it. The screen starts hidden,
 * while the service sits on `parent` and so does not go inactive with it.
 */
#include <array>

#include "engine/data/Localization.h"
#include "scenes/ui/Kit.h"
#include "scenes/ui/StoreInterface.h"

namespace kelvaro {

namespace {

using namespace Kit;

void BuildPoster(Element video) {
  constexpr std::array<std::pair<const char*, const char*>, 5> Wares{
      {{"🍔", "Orange"}, {"🧸", "Pink"}, {"🛍", "Gold"}, {"🎸", "Purple"}, {"🍰", "Teal"}}};
  const Element shelf = Box(video).At(Anchor::Center, {0, -70}, {1500, 260}).Row(48, Vec2(0), Anchor::Center);
  float tilt = 6;
  for (const auto& [emoji, colour] : Wares) {
    const Element tile = Shape(shelf, "Panel").Size({230, 242});
    Picture(Shape(tile, "Rounded").Tint(colour, 0.4f).Fill({22, 22, 22, 34}), Sprite::Emoji(emoji), 150);
    // The sign flips for each tile, so neighbours lean opposite ways: 6, -6, 6, -6, 6 degrees.
    tile->SetLocalRotation(Euler({0, 0, tilt}));
    tilt = -tilt;
  }
  EmbossedText(video, Localization::Get("Advertisement.Headline"), "Display", "Blue")
      .At(Anchor::Center, {0, 280}, {1400, 130});
  Text(video, Localization::Get("Advertisement.Line"), "Heading").Bold().At(Anchor::Center, {0, 165}, {1400, 70});
}

}  // namespace

LocalAdvertisements& BuildLocalAdvertisements(Node& parent) {
  const float margin = Theme::Size("Margin");
  const Element screen = Screen(parent, "Advertisement", ScreenOrder::Advertisement).Hidden();
  screen->Add<Modal>();
  const Element video = Shape(screen, "Backdrop");
  BuildPoster(video);
  Tag(video, Localization::Get("Advertisement.Badge"), "Night").At(Anchor::TopLeft, Vec2(margin));
  Text(video, Localization::Get("Advertisement.Reward"), "Body", "Muted").AlongBottom(56, {.Bottom = 70});
  const Element progress = Meter(video, "Orange").At(Anchor::Bottom, {0, 160}, {900, 30});
  // The negative inset puts the dial outside the bar: its far edge is 112 beyond the bar's end,
  // and with a width of 88 its near edge is 24 beyond.
  const Element dial = Shape(progress, "Knob").At(Anchor::Right, {-112, 0}, Vec2(88));

  LocalAdvertisements& service = parent.Add<LocalAdvertisements>();
  service.Screen = screen;
  service.SecondsLeft = Text(dial, "", "Heading").Bold().Fill({.Bottom = 6});
  service.Progress = progress;
  service.VideoButton = video->Add<Button>();
  // A child of the screen and not of `video`, whose whole area is a button itself.
  service.CloseButton = CloseButton(screen).At(Anchor::TopRight, Vec2(margin));
  return service;
}

}  // namespace kelvaro
