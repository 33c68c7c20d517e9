// The frame in which a station's staff member is hired and dismissed.
#pragma once

#include "game/Scripts/SaveObjectClass/StockClerkClass.h"
#include "game/Scripts/UI/Pad/OfferFrame.h"

namespace kelvaro {

/// One candidate.
class StockClerkFrame_Item : public OfferEntry {
 public:
  /// Of `BuyText`: for someone who can be hired, and for the one who is.
  Color BuyColor{1};
  Color SelectColor{1};
  LocalizedText DayLocalizedString;
  LocalizedText CurrentEmploymentLocalizedString;
  const StockClerk_CharacterItem* _Item = nullptr;

  void LoadInfo(const StockClerk_CharacterItem& item);
  /// Dismisses the one who is employed; hires any other for a first day's wage.
  void OnClick() override;
  void OnDes() override;

 private:
  bool IsEmployed() const;
};

class StockClerkFrame : public OfferFrame {
 public:
  Handle<Label> ShopNameText;
  Handle<Image> ShopIcon;
  Handle<Node> ShopContent;
  std::vector<Handle<StockClerkFrame_Item>> StockClerkFrames;
  Handle<StockClerkClass> _StockClerkClass;

  void SetShopFrame(StockClerkClass& station);
  void ShowDes(const StockClerk_CharacterItem& item) {
    Describe(item.Icon, item.ItemName.Get(), item.ItemDescription.Get());
  }
};

}  // namespace kelvaro
