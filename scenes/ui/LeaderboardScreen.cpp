/*
 * Builds the hidden leaderboard window, with its tabs on the left and one set of rows on the right
 * that all the boards share. BuildTab and BuildRow create the elements and return them as Board
 * and Row records, which BuildLeaderboardPage collects in the page. The page component is added to
 * the parent and not to the hidden screen.
 */
#include <array>

#include "scenes/ui/Kit.h"
#include "scenes/ui/ServiceScreens.h"

namespace kelvaro {
namespace {

using namespace Kit;

constexpr int Places = 5;
// Places 0 to 2 show a medal; places 3 and 4 show the figures 4 and 5.
constexpr std::array Medals{"🥇", "🥈", "🥉"};

LeaderboardPage::Row BuildRow(Element list, std::size_t place) {
  const Element card = Shape(list, "Card").Wide(108);
  const Element mark = Shape(card, "Frame", "Orange");
  const Element face = Box(card).Fill({.Bottom = 6});
  (place < Medals.size() ? Picture(face, Sprite::Emoji(Medals[place]), 76)
                         : Text(face, std::to_string(place + 1), "Heading", "Muted").Bold().Size(Vec2(76)))
      .At(Anchor::Left, {24, 0});
  // The name starts 24 after the mark, which ends at 24 + 76 = 100, and stops 8 short of the
  // score, which takes 32 + 320 = 352 on the right. The vacancy text uses the same space.
  const Insets name{124, 0, 360, 0};
  const Element player = Text(face, "").Bold().OneLine().Align(Anchor::Left).Fill(name);
  // Names are shown letter for letter, even if they contain formatting tags.
  player.Get<Label>().RichText = false;
  return {
      .Player = player,
      .Score = Text(face, "", "Heading", "Price").Bold().OneLine().Align(Anchor::Right).AlongRight(320, {.Right = 32}),
      .OwnMark = mark,
      .Vacancy = Text(face, Localization::Get("Leaderboard.Vacant"), "Body", "Line").Align(Anchor::Left).Fill(name)};
}

LeaderboardPage::Board BuildTab(Element tabs, const std::string& id, const std::string& name, const char* emoji) {
  // "Litter" gives the keys "Leaderboard.Litter", with ".Rule" and ".Score" for the other two
  // texts.
  const std::string key = "Leaderboard." + name;
  const Element tab = Pressable(Shape(tabs, "Card")).Wide(0).Grow();
  const Element mark = Shape(Shape(tab, "Rounded").Tint("Gold", 0.3f), "Frame", "Orange");
  Picture(tab, Sprite::Emoji(emoji), 104).At(Anchor::Left, {26, 4});
  Text(tab, Localization::Get(key), "Heading").Bold().Align(Anchor::Left).At(Anchor::Left, {150, 28}, {260, 60});
  Text(tab, Localization::Get(key + ".Rule"), "Caption", "Muted")
      .Align(Anchor::Left)
      .At(Anchor::Left, {150, -26}, {260, 44});
  // The mark's parent is the gold wash, so switching that takes the frame inside it along.
  return {.Id = id, .ScoreFormat = {key + ".Score"}, .Tab = tab, .ChosenMark = mark->Parent()};
}

}  // namespace

LeaderboardPage& BuildLeaderboardPage(Node& parent, const LeaderboardIds& ids) {
  const Element screen = Screen(parent, "LeaderboardPage", ScreenOrder::Dialog).Hidden();
  Backdrop(screen);
  const Element panel = Dialog(screen, {1540, 870}, Sprite::Emoji("🏆"), Localization::Get("Hud.Leaderboard"), "Purple");
  const Element tabs = Box(panel).AlongLeft(430, {56, 104, 0, 138}).Column(20);
  // The rows fit exactly: 870 - 104 - 138 = 628, and 5 x 108 + 4 x 12 + 2 x 20 = 628. Another
  // place needs a taller panel or lower rows.
  const Element list = Shape(panel, "Well").Fill({514, 104, 56, 138}).Column(12, {20, 20});

  LeaderboardPage& page = parent.Add<LeaderboardPage>();
  page.Screen = screen;
  page.CloseButton = CloseButton(panel).At(Anchor::TopRight, Vec2(-24));
  page.OwnStanding = Text(panel, "").Bold().AlongBottom(70, {56, 0, 56, 46});
  page.OwnFormat = {"Leaderboard.Own"};
  page.Unranked = {"Leaderboard.Unranked"};
  page.Boards.push_back(BuildTab(tabs, ids.DailyProfit, "DailyProfit", "💰"));
  page.Boards.emplace_back(BuildTab(tabs, ids.PackageBoxes, "PackageBoxes", "📦")).AddsUp = true;
  page.Boards.emplace_back(BuildTab(tabs, ids.Litter, "Litter", "🧹")).AddsUp = true;
  for (std::size_t place = 0; place < Places; ++place) page.Rows.push_back(BuildRow(list, place));
  return page;
}

}  // namespace kelvaro
