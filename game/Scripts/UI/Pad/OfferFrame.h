// The base of the frames that offer things for gold, each of which can be read about, and of their entries.
#pragma once

#include "game/Scripts/UI/Pad/PadScreen.h"

namespace kelvaro {

class OfferFrame : public PadScreen {
 public:
  /// One entry.
  Template ShopFrame_ItemPrefab;
  /// The description panel.
  Handle<CanvasGroup> ShopDesCanvasGroup;
  Handle<Image> ShopDesIcon;
  Handle<Label> ShopDesName;
  Handle<Label> ShopDesText;
  Handle<Button> ShopDesReturnButton;

  void HideDes();

 protected:
  void OnStart() override;
  void Prepare() override;
  void Describe(const Sprite& icon, std::string name, std::string description);

 private:
  Routine ShowDesIEnumerator();
  Routine HideDesIEnumerator();
};

class OfferEntry : public Component {
 public:
  Handle<Label> Name_Text;
  Handle<Image> Icon;
  Handle<Button> BuyButton;
  Handle<Label> BuyText;
  Handle<Button> DesButton;

  virtual void OnClick() = 0;
  virtual void OnDes() = 0;

 protected:
  void OnStart() override;
};

}  // namespace kelvaro
