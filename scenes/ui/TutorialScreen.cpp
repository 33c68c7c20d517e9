/*
 * Reads the tutorial's pages and builds the screen that shows them. Reading checks each page's
 * picture file and text keys, so a bad entry is refused before the screen is built. The screen has
 * one picture and one text that all pages share, while heading, tip and dots are built once per
 * page and switched by OnPageShown. The buttons are handed to TutorialUI, which also receives the
 * pictures and texts as two lists.
 */
#include "scenes/ui/TutorialScreen.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/data/ContentFiles.h"
#include "scenes/ui/Kit.h"

namespace kelvaro {
namespace {

using namespace Kit;

const Vec2 PictureSize{960, 540};
constexpr float Rim = 14;
constexpr float Side = 56;
constexpr float Top = 96;

/// A page's heading, tip and dot, which are shown and hidden together.
Element BuildPageFurniture(Element panel, const TutorialPage& page, std::size_t index, std::size_t count) {
  const Element all = Box(panel, "Page");
  // The column starts 40 to the right of the framed picture, at 56 + 960 + 28 + 40 = 1084. In a
  // panel 1820 wide, with 56 kept free on the right, that leaves 680 for the text.
  const Element column = Box(all).Fill({Side + PictureSize.x + 2 * Rim + 40, Top, Side, 190});
  Text(column, page.Title.Get(), "Title", "Price").Bold().Align(Anchor::Left).AlongTop(76);

  const Element tip = Shape(column, "NoticeNormal").AlongBottom(140);
  Picture(tip, Sprite::Emoji(Input::IsDesktop() ? "🖱" : "👆"), 64).At(Anchor::Left, {22, 0});
  Text(tip, (Input::IsDesktop() ? page.Desktop : page.Touch).Get(), "Small")
      .Align(Anchor::Left)
      .Fill({104, 10, 22, 10});

  // The card ends at 96 + 540 + 34 = 670 and the dots begin at 682, so 12 lie between them.
  const Element dots = Box(all).At(Anchor::TopLeft, {Side + Rim, Top + PictureSize.y + 46}, {PictureSize.x, 20});
  dots.Row(16, Vec2(0), Anchor::Center);
  for (std::size_t dot = 0; dot < count; ++dot) {
    // Each page has a full row of its own. With three pages, the second page's dots are 20, 56 and
    // 20 wide.
    Shape(dots, "Pill", dot == index ? "Orange" : "Line").Size({dot == index ? 56 : 20, 20});
  }
  return all;
}

void BuildButtons(Element panel, TutorialUI& tutorial) {
  const Element skip = TextButton(panel, Sprite::Emoji("🏃"), "", "Sand", 380).At(Anchor::BottomLeft, {Side, 52});
  const Element row = Box(panel).AlongBottom(Theme::Size("Button"), {0, 0, Side, 52}).Row(30, Vec2(0), Anchor::Right);
  tutorial.UpButton = TextButton(row, Sprite::Emoji("👈"), Localization::Get("Tutorial.Back"), "Blue", 320);
  const Element next = TextButton(row, Sprite::Emoji("👉"), "", "Green", 400).Shortcut(Key::Enter);
  tutorial.ADButton = TextButton(row, Sprite::Emoji("🎬"), Localization::Get("Tutorial.Pack"), "Orange", 480);
  tutorial.SkipButton = skip.Shortcut(Key::Escape);
  // The skip and next buttons are built with empty labels. Their label nodes are handed over as
  // well, so that the wording can be set later.
  tutorial.SkipButtonText = skip["Text"];
  tutorial.NextButton = next;
  tutorial.NextButtonText = next["Text"];
}

}  // namespace

std::vector<TutorialPage> TutorialPage::LoadAll() {
  const Json list = ContentFiles::Read("tutorial.json");
  auto pages = list.As<std::vector<TutorialPage>>();
  if (pages.size() < 2) list.Fail("expected a first page and a last one");
  return pages;
}

TutorialPage TutorialPage::Read(const Json& json) {
  json.AllowOnly({"Picture", "Texts"});
  const auto file = json["Picture"].As<std::string>();
  // With an error code the check does not throw. A path that cannot be examined counts as a
  // missing file.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(ContentFiles::Folder() / "pictures" / file, ignored)) {
    json["Picture"].Fail("there is no such file in pictures");
  }
  const auto text = [&](std::string_view part) {
    // If Texts is "Walk", the title's key is "Walk.Title" and the touch tip's is "Walk.Touch".
    const std::string key = fmt::format("{}.{}", json["Texts"].As<std::string>(), part);
    if (!Localization::Has(key)) json["Texts"].Fail("there is no text {}", key);
    return LocalizedText{key};
  };
  return {Sprite::File(file), text("Title"), text("Text"), text("Touch"), text("Desktop")};
}

TutorialUI& BuildTutorial(Node& parent, const std::vector<TutorialPage>& pages) {
  const Element screen = Screen(parent, "TutorialUI", ScreenOrder::Tutorial).Hidden();
  Backdrop(screen);
  const Element panel = Dialog(screen, {1820, 900}, Sprite::Emoji("📖"), Localization::Get("Tutorial.Title"));
  panel.Grouped().At(Anchor::Center, {0, -14});
  const Element mount = Shape(panel, "Card").At(Anchor::TopLeft, {Side, Top}, PictureSize + Vec2(2 * Rim, 2 * Rim + 6));

  TutorialUI& tutorial = screen->Add<TutorialUI>();
  // The group is the panel, not the whole screen, so fading it leaves the backdrop as it is.
  tutorial._CanvasGroup = panel;
  // The card is 34 higher than the picture. Moved by 3 from the centre, the picture keeps a rim of
  // 14 on one side and 20 on the other.
  tutorial.Picture = Picture(mount, {}, 0).At(Anchor::Center, {0, 3}, PictureSize);
  tutorial.InfoText =
      Text(panel, "").Align(Anchor::TopLeft).Fill({Side + PictureSize.x + 2 * Rim + 40, Top + 90, Side, 340});
  for (std::size_t index = 0; index < pages.size(); ++index) {
    // Both lists grow in step with the pages, so one index fits picture, text and furniture.
    tutorial.PictureList.push_back(pages[index].Picture);
    tutorial.InfoList.push_back(pages[index].Text.Get());
    Node* furniture = &BuildPageFurniture(panel, pages[index], index, pages.size()).GetNode();
    // The node and the index are captured by value because both are gone when the loop ends.
    // cmp_equal compares signed with unsigned by value, so a negative page matches no furniture.
    tutorial.OnPageShown.Add(furniture, [=](int page) { furniture->SetActive(std::cmp_equal(page, index)); });
  }
  BuildButtons(panel, tutorial);
  return tutorial;
}

}  // namespace kelvaro
