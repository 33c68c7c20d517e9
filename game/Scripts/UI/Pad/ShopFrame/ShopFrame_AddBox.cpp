#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame_AddBox.h"

#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame.h"

namespace kelvaro {

namespace {

constexpr float JumpPower = 4;
/// The height, in the interface's units, of a jump of power 1.
constexpr float HeightPerPower = 40;
constexpr float JumpTime = 0.5f;

}  // namespace

void ShopFrame_AddBox::Move(const RectTransform& Target) {
  const auto hop = [this, from = SelfRectTransform->AnchoredPosition, to = CenterOf(Target)](float t) {
    SelfRectTransform->AnchoredPosition = glm::mix(from, to, t) + Vec2(0, JumpPower * HeightPerPower * JumpArc(t, 1));
  };
  _Tween = Tweens::Run(*this, JumpTime, hop).SetEase(Ease::Linear).OnComplete({this, &ShopFrame_AddBox::Land});
}

void ShopFrame_AddBox::OnDisable() {
  _Tween.Kill();
  // Otherwise a box whose frame went away in mid-flight would hang there when the frame comes back.
  SetActive(false);
}

Vec2 ShopFrame_AddBox::CenterOf(const RectTransform& other) const {
  const Vec2 onScreen = other.ScreenRect().Center();
  return GetNode().Parent()->Get<RectTransform>()->FromScreen(onScreen);
}

void ShopFrame_AddBox::Land() {
  PadUI::Instance->_ShopFrame->RefreshShoppingCart();
  SetActive(false);
}

}  // namespace kelvaro
