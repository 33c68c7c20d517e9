// The frames that are one list of cards: staff, publicity and customers.
#include "game/Scripts/UI/Pad/ClientFrame/ClientFrame.h"
#include "game/Scripts/UI/Pad/PublicityFrame/PublicityFrame.h"
#include "game/Scripts/UI/Pad/StockClerkFrame/StockClerkFrame.h"
#include "scenes/tablet/Frames.h"
#include "scenes/tablet/TabletKit.h"

namespace kelvaro {

namespace {

using namespace Kit;

// Each path is used twice: to register the builder, and as the prefab that a frame holds for its
// cards.
const Template CandidateTemplate{"Tablet/Candidate"};
const Template CampaignTemplate{"Tablet/Campaign"};
const Template CustomerTemplate{"Tablet/Customer"};

constexpr float HintHeight = 56;
constexpr float LargeCardHeight = 592;
constexpr float CardButtonWidth = 420;

void BuildCandidate(Node& node) {
  auto& entry = node.Add<StockClerkFrame_Item>();
  const Element card = OfferCard(entry, 330);
  entry.Name_Text = Text(card, "", "Heading").Bold().OneLine().AlongBottom(64, {16, 0, 16, 146});
  const Element hire = TextButton(card, Sprite::Emoji("💼"), "", "Sand", CardButtonWidth).At(Anchor::Bottom, {0, 28});
  // One element serves as the button and as its text; each field takes the part it needs.
  entry.BuyButton = hire;
  entry.BuyText = hire;
  entry.BuyColor = Theme::Colour("Ink");
  entry.SelectColor = Theme::Colour("Loss");
  entry.DayLocalizedString = TabletKey("PerDay");
  entry.CurrentEmploymentLocalizedString = TabletKey("Employed");
}

void BuildCampaign(Node& node) {
  auto& entry = node.Add<PublicityFrame_Item>();
  const Element card = OfferCard(entry, 220);
  // The card is stacked from the bottom in steps of 120: the advertisement button at 28, the
  // purchase at 148 and the name at 268. Move one and the others must follow.
  entry.Name_Text = Text(card, "", "Heading").Bold().OneLine().AlongBottom(64, {16, 0, 16, 268});
  const Element buy = TextButton(card, Sprite::Emoji("📣"), "", "Green", CardButtonWidth).At(Anchor::Bottom, {0, 148});
  const Element watch = TextButton(card, Sprite::Emoji("🎬"), "", "Orange", CardButtonWidth).At(Anchor::Bottom, {0, 28});
  entry.BuyButton = buy;
  entry.BuyText = buy;
  entry.ADButton = watch;
  entry.ADText = watch;
  entry.ADBuyLocalizedString = TabletKey("WatchToBuy");
}

void BuildCustomer(Node& node) {
  auto& entry = node.Add<ClientFrame_Item>();
  const Element card = Root(node);
  Shape(card, "Card");
  entry.Icon = Picture(card, {}, 146).At(Anchor::Top, {0, 12});
  // Starts where the stars end: they sit 18 up and are 36 high, which makes 54.
  entry.Name_Text = Text(card, "", "Caption").Bold().AlongBottom(76, {8, 0, 8, 54});
  entry.LockTint = Theme::Colour("Shadow");
  entry.StarLevels = Stars(card, 36).At(Anchor::Bottom, {0, 18}).Get<StarLevel>().Stars;
}

/// Gives the frame a way back in its title bar, and a list with a line of advice below it. Returns the list.
Element AddCardList(PadScreen& frame, int columns, float cardHeight) {
  // AddFrame must have made the title and the content before this is called.
  const Element title = Element(frame.GetNode())["Title"];
  // Takes up the free width, so that the button added next lands at the far end of the bar.
  Box(title).Grow();
  frame.CancelButton = TextButton(title, Sprite::Emoji("👈"), TabletText("Back"), "Cream", 0, "SmallButton");

  const Element body = *frame.Content;
  // The key comes from the node's name, so a frame whose node is named Staff needs a text
  // StaffHint. The line is 46 high and the list stops at 56, which leaves a gap of 10.
  Text(body, TabletText(frame.GetNode().Name + "Hint"), "Small", "Muted").OneLine().AlongBottom(HintHeight - 10);
  const Element list = ListWell(body).Fill({.Bottom = HintHeight})["List"];
  list["Content"].Grid(columns, cardHeight, 14, {18, 14});
  return list;
}

StockClerkFrame& BuildStaff(Element page) {
  auto& frame = AddFrame<StockClerkFrame>(page, {"Staff", "💼", "Teal"});
  const Element title = Element(frame.GetNode())["Title"];
  // Unlike the other two frames, this one gets hold of its title's icon and text.
  frame.ShopIcon = title["Icon"];
  frame.ShopNameText = title["Text"];
  frame.ShopContent = AddCardList(frame, 3, LargeCardHeight)["Content"];
  frame.ShopFrame_ItemPrefab = CandidateTemplate;
  // Goes with the cards made by OfferCard; the customers' plain cards have no such panel.
  AddDescriptionPanel(frame);
  return frame;
}

PublicityFrame& BuildPublicity(Element page, const CatalogueLibrary& catalogue) {
  auto& frame = AddFrame<PublicityFrame>(page, {"Publicity", "📣", "Orange"});
  frame.ShopContent = AddCardList(frame, 3, LargeCardHeight)["Content"];
  frame.ShopFrame_ItemPrefab = CampaignTemplate;
  frame.PublicityItemList = catalogue.All<PublicityItem>();
  AddDescriptionPanel(frame);
  return frame;
}

ClientFrame& BuildCustomers(Element page) {
  auto& frame = AddFrame<ClientFrame>(page, {"Customers", "🐰", "Pink"});
  // The frame is given the list itself here, not its content as in the other two. Two rows of 288
  // and the gap of 14 take 590, about the height of one large card.
  frame._ScrollRect = AddCardList(frame, 6, 288);
  frame.ShopFrame_ItemPrefab = CustomerTemplate;
  return frame;
}

}  // namespace

// The builders are only handed over here; each runs when its template is used.
void RegisterListTemplates() {
  Templates::Register(CandidateTemplate.Path, BuildCandidate);
  Templates::Register(CampaignTemplate.Path, BuildCampaign);
  Templates::Register(CustomerTemplate.Path, BuildCustomer);
}

void BuildListFrames(Element page, PadUI& pad, const CatalogueLibrary& catalogue) {
  pad._StockClerkFrame = BuildStaff(page);
  pad._PublicityFrame = BuildPublicity(page, catalogue);
  pad._ClientFrame = BuildCustomers(page);
}

}  // namespace kelvaro
