// The app in which a campaign is bought, with gold or by watching advertisements.
#pragma once

#include "game/Scripts/UI/Pad/OfferFrame.h"
#include "game/catalogue/PublicityItem.h"

namespace kelvaro {

/// One campaign.
class PublicityFrame_Item : public OfferEntry {
 public:
  Handle<Button> ADButton;
  Handle<Label> ADText;
  /// The advertisements watched for it since the frame was last shown.
  int ADIndex = 0;
  LocalizedText ADBuyLocalizedString;
  const PublicityItem* _Item = nullptr;

  void LoadInfo(const PublicityItem& item);
  void OnClick() override;
  void OnAdClick();
  void AdAward();
  void OnDes() override;

 private:
  void OnStart() override;
  void ShowProgress() const;
  void StartCampaign() const;
};

class PublicityFrame : public OfferFrame {
 public:
  Handle<Node> ShopContent;
  std::vector<Handle<PublicityFrame_Item>> PublicityFrames;
  std::vector<const PublicityItem*> PublicityItemList;

  void ShowDes(const PublicityItem& item) { Describe(item.Icon, item.ItemName.Get(), item.ItemDescription.Get()); }
  /// Back to the home screen.
  void OnCancel() override;

 private:
  void Prepare() override;
};

}  // namespace kelvaro
