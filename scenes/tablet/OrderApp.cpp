// The order app: the catalogue with its tabs, and the cart view.
#include "game/Scripts/UI/Main/ButtonInteraction.h"
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame.h"
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame_AdButton.h"
#include "game/platform/AD_AddGoldButtong.h"
#include "scenes/tablet/Frames.h"
#include "scenes/tablet/TabletKit.h"

namespace kelvaro {

namespace {

using namespace Kit;

const Template EntryTemplate{"Tablet/OrderEntry"};
const Template LineTemplate{"Tablet/CartLine"};
const Template FlyingBoxTemplate{"Tablet/FlyingBox"};

constexpr int Tabs = 3;
constexpr float RailWidth = 216;
constexpr float SummaryWidth = 470;
constexpr float EntryIconSize = 144;
constexpr int AdvertisementGold = 500;

// Shared by the goods and the gift card, so that their names stand at the same height: from 104 to
// 148 above the card's lower edge.
Element EntryName(Element card, std::string text) {
  return Text(card, std::move(text), "Small").Bold().OneLine().AlongBottom(44, {10, 0, 10, 104});
}

Element EntryButton(Element card, const char* emoji, std::string text, std::string_view colour) {
  return TextButton(card, Sprite::Emoji(emoji), std::move(text), colour, 212, "SmallButton")
      .At(Anchor::Bottom, {0, 18});
}

void BuildEntry(Node& node) {
  auto& entry = node.Add<ShopFrame_Item>();
  const Element card = OfferCard(entry, EntryIconSize);
  entry.Name_Text = EntryName(card, "");
  const Element buy = EntryButton(card, "📦", "", "Green");
  entry.BuyButton = buy;
  entry.BuyText = buy;
  // The tags lie over the card, so they must not catch presses meant for it.
  entry.New = Tag(card, TabletText("New"), "Red").At(Anchor::TopLeft, Vec2(10)).Untouchable();
  const Element count = Tag(card, "", "Orange").At(Anchor::TopRight, {12, 108}).Untouchable();
  entry.ShoppingCartIndexBackground = count;
  entry.ShoppingCartIndexText = count;
}

// Unlike the goods this card is no template: it is built once, straight into the list, with its
// texts fixed.
void BuildGiftCard(Element list) {
  const Element card = Shape(list, "GiftCard");
  Picture(card, Sprite::Emoji("🎁"), 124).At(Anchor::Top, {0, 26});
  EntryName(card, TabletText("Gift"));
  EntryButton(card, "🎬", TabletText("Free"), "Orange");
  card->Add<ShopFrame_AdButton>();
}

/// A round button with a minus on it, or a plus.
Element StepButton(Element row, bool plus) {
  const Element button = IconButton(row, {}, plus ? "Green" : "Orange", "SmallButton");
  Shape(button["Face"], "Pill").Size({42, 10});
  // A minus is one bar of 42 by 10; a plus is the same with a second bar across it, 10 by 42.
  if (plus) Shape(button["Face"], "Pill").Size({10, 42});
  return button;
}

// The row places its children in the order they are added, so the order of these lines is the
// layout: picture, texts, minus, count, plus, bin.
void BuildCartLine(Node& node) {
  auto& line = node.Add<ShopFrame_ShoppingCartItem>();
  const Element row = Root(node).Wide(146).Row(14, {20, 0});
  // Loose keeps the background out of the row, where it would otherwise take the first place.
  Shape(row, "Card").Loose();
  line.Icon = Picture(row, {}, 112);
  // Grows to take the free width, which pushes the controls to the right edge. Its three lines add
  // up to 48 + 34 + 42 = 124, within the row's 146.
  const Element texts = Box(row).Grow().Column(0, Vec2(0), Anchor::Left);
  line.Name_Text = Text(texts, "").Bold().OneLine().Align(Anchor::Left).Wide(48);
  line.Cost_Text = Text(texts, "", "Caption", "Muted").OneLine().Align(Anchor::Left).Wide(34);
  line.AllCost_Text = Text(texts, "", "Small", "Price").Bold().OneLine().Align(Anchor::Left).Wide(42);
  line.SubButton = StepButton(row, false);
  line.Index_Text = Text(row, "", "Heading").Bold().OneLine().Size({96, 64});
  line.AddButton = StepButton(row, true);
  // An empty spacer of 16 sets the bin apart from the plus; with the row's gap of 14 on either
  // side that makes 44.
  Box(row).Size(Vec2(16));
  line.RemoveButton = IconButton(row, Sprite::Emoji("🗑"), "Cream", "SmallButton");
  line.UnitPriceLocalized = TabletKey("UnitPrice");
  line.TotalLocalized = TabletKey("LineTotal");
}

void BuildFlyingBox(Node& node) {
  const Element box = Root(node).At(Anchor::BottomLeft, Vec2(0), Vec2(0)).Untouchable();
  Picture(box, Sprite::Emoji("📦"), 84);
  node.Add<ShopFrame_AddBox>().SelfRectTransform = box;
}

// Later children lie on top, which settles the order: card, highlight, icon and name, and last the
// button that takes the press over the whole tab.
ShopFrame_Type& BuildTab(Element rail, int index) {
  const Element tab = Box(rail, "Tab").Wide(124);
  Shape(tab, "Card");
  auto& type = tab->Add<ShopFrame_Type>();
  type.SelectIndex = index;
  type.Highlight = Shape(tab, "Button", "Blue");
  type.Icon = Picture(tab, {}, 66).At(Anchor::Left, {18, 4});
  type.Name_Text = Text(tab, "").Bold().OneLine().Fill({88, 0, 12, 10});
  type.Name_Text_SelectColor = Theme::Colour("White");
  type.Name_Text_Color = Theme::Colour("Ink");
  // The button only lies over the tab: it is off while the tab is selected, which must not grey the tab out.
  const Element button = Pressable(Box(tab, "SelectButton"));
  button.Get<ButtonInteraction>().TargetRectTransform = tab;
  type.SelectButton = button;
  return type;
}

// Stands in the view and not in the rail, whose column would otherwise place it among the tabs. It
// is as wide as the rail and lies at its foot.
void BuildCartButton(Element view, ShopFrame& app) {
  const Element button = Pressable(Shape(view, "Button", "Orange")).Named("CartButton");
  button.At(Anchor::BottomLeft, Vec2(0), {RailWidth, 216});
  app.ShoppingCartButton = button;
  app.ShoppingCartIcon =
      Picture(Shape(button, "Pill", "Cream").At(Anchor::Top, {0, 14}, Vec2(132)), Sprite::Emoji("🛒"), 90);
  EmbossedText(button, TabletText("Cart"), "Body", "Orange").AlongBottom(54, {.Bottom = 14});
  const Element badge = Tag(button, "", "Red").At(Anchor::TopRight, Vec2(10));
  app.ShoppingCartIndexBackground = badge;
  app.ShoppingCartIndexText = badge;
}

void BuildCatalogue(ShopFrame& app) {
  const Element view = *app.Content;
  const Element rail = Box(view, "Tabs").AlongLeft(RailWidth).Column(14);
  for (int index = 0; index < Tabs; ++index) app.ShopFrameTypes.emplace_back(BuildTab(rail, index));
  BuildCartButton(view, app);
  const Element well = ListWell(view).Fill({.Left = RailWidth + 16});
  app.ShopScrollRect = well;
  // Added as soon as the grid is set up, so that the gift card has the first cell.
  BuildGiftCard(well["Content"].Grid(5, 304, 14, {18, 14}));
}

void BuildCartSummary(Element view, ShopFrame& app) {
  const Element summary = Shape(view, "Card").AlongRight(SummaryWidth).Column(10, {30, 30});
  app.ShoppingCartGoldText = LedgerLine(summary, "Balance", 76, "Body");
  app.ShoppingCartAllCostText = LedgerLine(summary, "CartTotal", 76, "Heading", "Price");
  LedgerRule(summary);
  app.ShoppingCartResidueGoldText = LedgerLine(summary, "Remaining", 76, "Body");
  // Takes the spare height, so that the ledger stays at the top and the warning and the buttons go
  // to the bottom.
  Box(summary).Grow();

  // The summary's width less its padding of 30 on each side: 470 - 60 = 410.
  constexpr float Width = SummaryWidth - 60;
  app.ShoppingCartNoBuyText = Text(summary, TabletText("TooDear"), "Small", "Loss").Bold().Wide(60);
  const Element advertisement = TextButton(summary, Sprite::Emoji("🎬"), "", "Orange", Width);
  auto& reward = advertisement->Add<AD_AddGoldButtong>();
  reward.AddGold = AdvertisementGold;
  reward.AddGoldText = advertisement;
  // Gold from an advertisement changes what the cart can afford, so the app refreshes it. The
  // listener holds a reference to the app, which must therefore still exist when the event fires.
  reward.OnAddGoldEvent.Add(&app, [&app] { app.RefreshShoppingCartInfo(false); });
  app.ShoppingCartAdGoldButton = advertisement;
  app.ShoppingCartBuyAllButton = TextButton(summary, Sprite::Emoji("💳"), TabletText("BuyAll"), "Green", Width);
  app.ShoppingCartReturnButton = TextButton(summary, Sprite::Emoji("🛍"), TabletText("KeepShopping"), "Sand", Width);
}

void BuildCart(ShopFrame& app) {
  // Starts hidden, so the app opens on the catalogue.
  const Element view = FrameBody(app, "Cart").Grouped().Hidden();
  app.ShoppingCartContentCanvasGroup = view;
  app.ShoppingCartIconSprite = Sprite::Emoji("🛒");
  app.ShopFrame_ShoppingCartLocalized = TabletKey("Cart");

  const Element well = ListWell(view).Fill({.Right = SummaryWidth + 16});
  well["Content"].Column(10, {18, 14});
  app.ShoppingCartScrollRect = well;
  // Lies in the well and not in its content, so that it takes no place among the cart's lines.
  const Element empty = Box(well, "Empty").Column(20, Vec2(0), Anchor::Center);
  Picture(empty, Sprite::Emoji("🚚"), 170);
  Text(empty, TabletText("EmptyCart"), "Body", "Muted").Wide(120);
  app.ShoppingCartEmptyText = empty;
  BuildCartSummary(view, app);
}

}  // namespace

// Must have run by the time that the app makes its first card, cart line or flying box, since it
// knows them only by path.
void RegisterOrderTemplates() {
  Templates::Register(EntryTemplate.Path, BuildEntry);
  Templates::Register(LineTemplate.Path, BuildCartLine);
  Templates::Register(FlyingBoxTemplate.Path, BuildFlyingBox);
}

void BuildOrderApp(Element page, PadUI& pad) {
  auto& app = AddFrame<ShopFrame>(page, {"Order", "🛒", "Blue"});
  pad._ShopFrame = app;
  const Element title = Element(app.GetNode())["Title"];
  app.ShopIcon = title["Icon"];
  app.ShopNameText = title["Text"];
  app._StarLevel = Stars(title, 48).FitWidth();
  app.ShopFrame_ItemPrefab = EntryTemplate;
  app.ShopFrame_ShoppingCartItemPrefab = LineTemplate;
  app.ShopFrame_AddBoxPrefab = FlyingBoxTemplate;
  BuildCatalogue(app);
  BuildCart(app);
  AddDescriptionPanel(app);
}

}  // namespace kelvaro
