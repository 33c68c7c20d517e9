// The base of the contract pages: a price, one cost that an advertisement cuts, and a button that signs.
#pragma once

#include "game/Scripts/UI/Pad/PadScreen.h"

namespace kelvaro {

class SigningFrame : public PadScreen {
 public:
  Handle<Label> ShopNameText;
  Handle<Label> InitialFeeText;
  Handle<Label> ShopRentText;
  Handle<Label> ShopAllCostText;
  /// What is left of the cost that was cut.
  Handle<Label> HalfOtherCostText;
  Handle<Button> HalfOtherCostButton;
  Handle<Button> SignedButton;
  Handle<Node> Stamp;
  /// Of the cost that can be cut: once it is, and until then.
  FontStyle HalfFontStyles = FontStyle::Strikethrough;
  FontStyle NoHalfFontStyles = FontStyle::Normal;

  void AD_HalfOtherCost();
  virtual void OnHalfOtherCost() = 0;
  /// Does nothing when the gold is short, or when it is signed already.
  void OnSigned();

 protected:
  void OnStart() override;
  void Prepare() override { Stamp->SetActive(false); }
  /// Shows the buttons, and the `cost` as it stands or as cut to `reduced`.
  void ShowOffer(Label& cost, bool isCut, std::string reduced) const;

 private:
  virtual int Price() const = 0;
  virtual bool IsSigned() const = 0;
  virtual void Sign() = 0;

  Routine SignedIEnumerator();
};

}  // namespace kelvaro
