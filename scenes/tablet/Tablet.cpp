/*
 * Builds the tablet as one tree of nodes and hands the parts that change at run time to the
 * `PadUI` on its canvas. Inside the canvas lies a hidden body, whose rim carries the close and
 * home buttons and whose inner screen holds the wallpaper, the status bar, the page and the
 * splash. The page carries the home apps first and then the frames that open over them. Later
 * children lie over earlier ones, so the order of the build calls is also the order of the layers.
 */
#include "scenes/tablet/Tablet.h"

#include <array>

#include "game/Scripts/Events/TextSubscribers.h"
#include "game/Scripts/UI/Pad/App/Pad_App_Item.h"
#include "scenes/tablet/Frames.h"
#include "scenes/tablet/TabletKit.h"

namespace kelvaro {

namespace {

using namespace Kit;

const Vec2 BodySize{1870, 1044};
/// The wide side holds the two buttons.
const Insets Bezel{52, 28, 152, 34};
constexpr float StatusBarHeight = 66;
/// Clear of the clock and of the widest gold.
constexpr float NoticeBandWidth = 900;
constexpr int AppsPerRow = 5;
constexpr float AppSize = 184;
constexpr float SplashSeconds = 0.45f;
constexpr std::array ShopColours{"Teal", "Green", "Pink", "Purple", "Night", "Red", "Orange", "Blue", "Gold", "Muted"};

void BuildStatusBar(Element screen, PadUI& pad) {
  const Element bar = Box(screen, "StatusBar").AlongTop(StatusBarHeight, {30, 4, 30}).Row(12);
  Picture(bar, Sprite::Emoji("⏰"), 42);
  // It listens while the tablet is away too, since the time is only told when it changes.
  pad.GetNode().Add<OnTimeChangeSubscriber_Text>()._text = Text(bar, "00:00").Outlined().FitWidth();
  Box(bar).Grow();
  Picture(bar, Theme::InlineSprite(0), 46);
  bar->Add<OnGoldChangeSubscriber_Text>()._text = Text(bar, "0", "Heading").Outlined().FitWidth();
}

/// The icon's tile, with its picture.
Element AppTile(Element parent, Sprite icon, std::string_view colour, float size) {
  const Element tile = Shape(parent, "AppIcon", colour).Size(Vec2(size));
  Shape(tile, "Pill").Tint("White", 0.75f).Size(Vec2(size * 0.84f));
  Picture(tile, std::move(icon), size * 0.58f);
  return tile;
}

// `index` has two meanings: a place in `ShopManagerList` for a shop, or a `PadUI::SystemApp` value
// for an app in the dock. The two ranges may overlap, so the dock also sets `SystemApp` to tell
// them apart.
Pad_App_Item& MakeApp(Element app, int index) {
  auto& item = app->Add<Pad_App_Item>();
  item.FrameIndex = index;
  item._CanvasGroup = app.Grouped();
  item.ClickButton = Pressable(app);
  return item;
}

void BuildShopApps(Element home, const GameManager& game) {
  // The dock reaches 234 above the page's bottom, so 250 keeps the grid clear of it. That leaves
  // 636 of height, enough for two rows of 272 with a gap of 40, or ten shops.
  const Element grid = Box(home, "Shops").Fill({90, 30, 90, 250}).Grid(AppsPerRow, 272, 40);
  for (std::size_t index = 0; index < game.ShopManagerList.size(); ++index) {
    const ShopManager& shop = *game.ShopManagerList[index];
    const Element cell = Box(grid);
    const Element app = Box(cell, shop.FileName + "App");
    AppTile(app, shop.ShopIcon, ShopColours[index % ShopColours.size()], AppSize).At(Anchor::Top, {0, 12});
    Text(app, shop.ShopNameLocalized.Get(), "Body", "White").Bold().OneLine().AlongBottom(62);
    // The padlock hangs on the cell, outside the app's `CanvasGroup`, so fading the app does not
    // fade the padlock.
    MakeApp(app, static_cast<int>(index)).Padlock = Picture(cell, Sprite::Emoji("🔒"), 60).At(Anchor::Center, {76, -44});
  }
}

void BuildDock(Element home) {
  const Element dock = Shape(home, "Dock").At(Anchor::Bottom, {0, 34}, {940, 200}).Row(30, Vec2(0), Anchor::Center);
  const auto add = [&](PadUI::SystemApp index, const std::string& name, const char* emoji, std::string_view colour) {
    const Element app = Box(dock, name + "App").Size({410, 170}).Row(24, Vec2(0), Anchor::Center);
    AppTile(app, Sprite::Emoji(emoji), colour, 148);
    Text(app, TabletText(name), "Heading", "White").Bold().FitWidth();
    MakeApp(app, index).SystemApp = true;
  };
  add(PadUI::Publicity, "Publicity", "📣", "Orange");
  add(PadUI::Customers, "Customers", "🐰", "Pink");
}

void BuildWallpaper(Element screen) {
  // Soft bubbles: the centre as a share of the screen, and the diameter.
  for (const Vec3 bubble : {Vec3(0.13f, 0.26f, 380), Vec3(0.27f, 0.12f, 170), Vec3(0.85f, 0.66f, 440),
                            Vec3(0.93f, 0.18f, 190), Vec3(0.44f, 0.74f, 260)}) {
    // The size is set after `At`, which would otherwise shift the bubble inwards by its size: for
    // the first one, (0.5 - 0.13) * 380 = 140.6 to the right.
    Shape(screen, "Pill").Tint("White", 0.07f).At(Vec2(bubble)).Get<RectTransform>().SizeDelta = Vec2(bubble.z);
  }
}

void BuildSplash(Element screen, PadUI& pad) {
  const Element splash = Shape(screen, "Splash").Grouped();
  const Element logo = Box(splash, "Logo").Size({900, 520});
  AppTile(logo, Sprite::Emoji("🛍"), "Orange", 280).At(Anchor::Top);
  Text(logo, Localization::Get("Game.Title"), "Display", "White").Bold().AlongBottom(130, {.Bottom = 70});
  Text(logo, TabletText("Motto"), "Body", "Sand").AlongBottom(60);
  pad.StartupPictureCanvasGroup = splash;
  logo->SetLocalScale(0.6f);
  pad.StartupPictureTweenAnimation = Tweens::Scale(logo.GetNode(), 1, SplashSeconds).SetEase(Ease::OutBack).Keep();
  // Held at the small scale set above until the animation is played.
  pad.StartupPictureTweenAnimation.Pause();
}

void BuildBezelParts(Element body, PadUI& pad) {
  Shape(Shape(body, "Pill", "Dim").At(Anchor::Left, {17, 0}, Vec2(22)), "Pill", "Blue").Size(Vec2(9));
  const Element close = CloseButton(body).At(Anchor::TopRight, {23, 44}).Shortcut(Key::Tab);
  close.Get<Button>().OtherShortcut = Key::Escape;
  pad.CloseButton = close;
  pad.HomeButton =
      IconButton(body, Sprite::Emoji("🏠"), "Cream", "Button").Named("HomeButton").At(Anchor::Right, {23, 0});
}

}  // namespace

// The bezel is wider on the right, so the middle of the screen lies 50 left of the body's. The top
// is 522 - 28 = 494, and the band runs from (-500, 428) to (400, 494).
Rect TabletNoticeBand() {
  const float top = BodySize.y / 2 - Bezel.Top;
  const float middle = (Bezel.Left - Bezel.Right) / 2;
  return {{middle - NoticeBandWidth / 2, top - StatusBarHeight}, {middle + NoticeBandWidth / 2, top}};
}

void RegisterTabletTemplates() {
  RegisterOrderTemplates();
  RegisterListTemplates();
}

void BuildTablet(Node& scene, const GameManager& game) {
  const Element canvas = Screen(scene, "Tablet", ScreenOrder::Tablet);
  PadUI& pad = canvas->Add<PadUI>();
  // Only the body is hidden. The canvas stays active, and with it `PadUI` and the clock's
  // subscriber.
  const Element body = Shape(canvas, "TabletBody").Size(BodySize).Grouped().Hidden();
  body->Add<Modal>();
  pad.FarmRectTransform = body;
  pad.FarmCanvasGroup = body;
  BuildBezelParts(body, pad);

  const Element screen = Shape(body, "Wallpaper").Fill(Bezel);
  BuildWallpaper(screen);
  BuildStatusBar(screen, pad);
  const Element page = Box(screen, "Page").Fill({.Top = StatusBarHeight});
  BuildShopApps(page, game);
  BuildDock(page);

  BuildOrderApp(page, pad);
  BuildListFrames(page, pad, *game.data);
  BuildSheetFrames(page, pad);
  // Built on the screen and not on the page, so that it covers the status bar as well.
  BuildSplash(screen, pad);
  BuildBankruptcy(scene);
}

}  // namespace kelvaro
