/*
 * Describes how a message line and a floating hint are wired, and builds the nodes that show them.
 * RegisterNoticeTemplates ties each wiring function to a path, while BuildNotices stores only the
 * paths in MessageUI and WorldHint. The templates must therefore be registered before the first
 * line or hint is made.
 */
#include "scenes/ui/Notices.h"

#include "game/Scripts/UI/Main/Message/MessageUI.h"
#include "game/Scripts/UI/Main/Message/MessageUI_Item.h"
#include "game/Scripts/UI/Main/Message/NoticeDock.h"
#include "game/Scripts/UI/WorldHint/WorldHint.h"
#include "game/Scripts/UI/WorldHint/WorldHint_Item.h"
#include "scenes/tablet/Tablet.h"
#include "scenes/ui/Kit.h"

namespace kelvaro {

namespace {

using namespace Kit;

constexpr const char* LinePath = "Prefabs/UI/MessageUI_Item";
constexpr const char* HintPath = "Prefabs/UI/WorldHint_Item";
constexpr float LineWidth = 600;
/// Below the people panel.
constexpr float LinesTop = 342;
// Makes the hint's canvas of 500 units 500 / 260 = 1.92 wide in the world.
constexpr float HintUnitsPerMetre = 260;

void WireLine(Node& node) {
  // The height starts at 0 and grows with the wrapped message.
  const Element line = Root(node).Size({LineWidth, 0}).Row(14, {18, 10}).FitHeight().Grouped();
  MessageUI_Item& item = node.Add<MessageUI_Item>();
  item.SelfRectTransform = line;
  item.SelfCanvasGroup = line;
  item.BackgroundImage = node.Add<Image>();
  item.IconImage = Picture(line, {}, 50);
  // Two paddings of 18, the icon of 50 and the gap of 14 take 100 of the width, so the text's 496
  // fits with 4 to spare.
  item.InfoText = Text(line, "", "Small").Align(Anchor::Left).Size({LineWidth - 104, 0}).FitHeight();
  // Backgrounds and icons come in matching sets of four; a new kind needs one of each.
  item.BackgroundWarningSprite = Theme::ShapePicture("NoticeWarning");
  item.BackgroundEmphasisSprite = Theme::ShapePicture("NoticeEmphasis");
  item.BackgroundNormalSprite = Theme::ShapePicture("NoticeNormal");
  item.BackgroundGoldSprite = Theme::ShapePicture("NoticeGold");
  item.IconWarningSprite = Sprite::Emoji("⚠");
  item.IconEmphasisSprite = Sprite::Emoji("🌟");
  item.IconNormalSprite = Sprite::Emoji("🔔");
  item.IconGoldSprite = Sprite::Emoji("💰");
}

void WireHint(Node& node) {
  Canvas& canvas = Canvas::AddInWorld(node, {500, 100}, HintUnitsPerMetre);
  canvas.BothSides = true;
  canvas.ThroughWalls = true;
  WorldHint_Item& item = node.Add<WorldHint_Item>();
  item._CanvasGroup = node.Add<CanvasGroup>();
  item.Text = Text(node, "", "Title").OneLine().Outlined("Ink").Tint("Gold");
}

}  // namespace

void RegisterNoticeTemplates() {
  Templates::Register(LinePath, WireLine);
  Templates::Register(HintPath, WireHint);
}

void BuildNotices(Node& parent) {
  const Element screen = Screen(parent, "Notices", ScreenOrder::Notices).Untouchable();
  // The people panel ends 90 + 14 + 186 = 290 below the margin, and LinesTop has to stay below
  // that.
  const Element lines = Box(screen, "MessageUI").AlongLeft(LineWidth, {Theme::Size("Margin"), LinesTop}).Column(10);
  lines.Get<StackLayout>().FreeX = true;
  lines->Add<MessageUI>().MessageUI_ItemPrefab = {LinePath};
  lines->Add<NoticeDock>().Band = TabletNoticeBand();
  // Hints hang in the world on canvases of their own, so their node is not under the notices
  // screen.
  parent.AddChild("WorldHint").Add<WorldHint>().Prefab = {HintPath};
}

}  // namespace kelvaro
