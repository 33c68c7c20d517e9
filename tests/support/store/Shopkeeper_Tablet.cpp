// What the shopkeeper does on the tablet.
#include <algorithm>

#include "game/Scripts/Manager/UIManager.h"
#include "game/Scripts/SaveObjectClass/StockClerkClass.h"
#include "game/Scripts/Shop/Escalator.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/Scripts/UI/Pad/PadUI_MaintainShopFrame.h"
#include "game/Scripts/UI/Pad/PadUI_SignedShopFrame.h"
#include "game/Scripts/UI/Pad/PublicityFrame/PublicityFrame.h"
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame.h"
#include "game/Scripts/UI/Pad/StockClerkFrame/StockClerkFrame.h"
#include "tests/support/store/Shopkeeper.h"

namespace kelvaro {
namespace {

constexpr float TabletPatience = 3;
constexpr float SecondsPerTap = 0.4f;

PadUI& Pad() {
  return *PadUI::Instance;
}

bool IsReady() {
  return !Pad().IsLocked();
}

// Judged by the main canvas alone: when it is active again, the tablet counts as gone.
bool IsClosed() {
  return UIManager::Instance->MainCanvas->ActiveSelf();
}

/// The buy button of the entry on show for that title.
template <class Entry>
Handle<Button> BuyButtonOf(const std::vector<Handle<Entry>>& entries, const std::string& title) {
  // Hidden entries are ruled out before their item is looked at, so only what is on show can
  // match. With no match the handle comes back empty, which AddToCart also uses as the sign to try
  // another tab.
  const auto entry = std::ranges::find_if(
      entries, [&](const Handle<Entry>& shown) { return shown->ActiveSelf() && shown->_Item->Title == title; });
  return entry == entries.end() ? Handle<Button>() : (*entry)->BuyButton;
}

}  // namespace

// Stops at the first item that cannot be put in the cart, and then buys nothing. The tablet is
// closed either way, so that the next errand starts from the store.
bool Shopkeeper::Order(const ShopManager& shop, const Items& items) {
  const ShopFrame& app = *Pad()._ShopFrame;
  const bool ordered = OpenApp(shop.FileName) &&
                       std::ranges::all_of(items, [&](const auto* item) { return AddToCart(shop, *item); }) &&
                       TapOnTablet(app.ShoppingCartButton) && TapOnTablet(app.ShoppingCartBuyAllButton);
  CloseTablet();
  return Did(ordered, "order for " + shop.FileName);
}

// Turns to one tab after another until the item shows, and taps none if it is already there. With
// three types and the item under the second, tabs 0 and 1 are tapped. The button is looked up
// afresh at the end, so an item under the last tab is found too.
bool Shopkeeper::AddToCart(const ShopManager& shop, const DataObject_Item& item) {
  const ShopFrame& app = *Pad()._ShopFrame;
  for (std::size_t tab = 0; tab < shop.ItemTypes.size() && !BuyButtonOf(app.ShopFrameItems, item.Title); ++tab) {
    TapOnTablet(app.ShopFrameTypes[tab]->SelectButton);
  }
  return TapOnTablet(BuyButtonOf(app.ShopFrameItems, item.Title));
}

// Success is read from the shop and not from the taps, so a tap that had no effect is reported as
// a failure.
bool Shopkeeper::Lease(ShopManager& shop) {
  if (_bot.Use(shop.Door, 1)) TapOnTablet(Pad()._PadUI_SignedShopFrame->SignedButton);
  CloseTablet();
  return Did(shop.IsSigned, "lease " + shop.FileName);
}

bool Shopkeeper::Repair(Escalator& escalator) {
  if (_bot.Use(escalator.Mode, 1)) TapOnTablet(Pad()._PadUI_MaintainShopFrame->SignedButton);
  CloseTablet();
  return Did(escalator.IsSigned, "repair an escalator");
}

// As with Lease, the station has the last word: the name of its clerk must be the title of the
// wanted grade.
bool Shopkeeper::Hire(StockClerkClass& station, std::size_t grade) {
  const std::string& title = station.StockClerkClasseList.at(grade - 1)->Title;
  if (_bot.Use(station.GetNode(), 1)) TapOnTablet(BuyButtonOf(Pad()._StockClerkFrame->StockClerkFrames, title));
  CloseTablet();
  return Did(station.StockClerkName == title, "hire " + title);
}

// True means that the buy button was tapped. Whether the campaign brought the right customers is
// for the goal in the plan to find out.
bool Shopkeeper::Advertise(const std::string& campaign) {
  const bool bought =
      OpenApp("Publicity") && TapOnTablet(BuyButtonOf(Pad()._PublicityFrame->PublicityFrames, campaign));
  CloseTablet();
  return Did(bought, "buy " + campaign);
}

// Waits for the lock twice, once after the tablet opens and once after the app does. An app's icon
// goes by the app's name and a suffix, so "Publicity" taps "PublicityApp".
bool Shopkeeper::OpenApp(const std::string& name) {
  return _bot.Tap(ContextButtons().PadButton) && _bot.WaitUntil(IsReady, TabletPatience) &&
         _bot.TapNamed(name + "App") && _bot.WaitUntil(IsReady, TabletPatience);
}

bool Shopkeeper::TapOnTablet(Handle<Control> control) {
  // The outcome of the wait is not used; whether the tap worked is what counts.
  _bot.WaitUntil(IsReady, TabletPatience);
  _bot.Wait(SecondsPerTap);
  return _bot.Tap(control);
}

/// Most frames close it by themselves. A settlement that has come up meanwhile stays, to be read.
bool Shopkeeper::CloseTablet() {
  _bot.Wait(SecondsPerTap);
  // Either state ends the wait: closed needs nothing more, and ready means that the close button
  // can be tapped.
  _bot.WaitUntil([] { return IsClosed() || IsReady(); }, TabletPatience);
  if (!IsClosed() && !IsMidnight()) _bot.Tap(Pad().CloseButton);
  return _bot.WaitUntil(IsClosed, TabletPatience);
}

}  // namespace kelvaro
