// The small box that hops from a catalogue entry into the cart. It is free while it is inactive.
#pragma once

#include "engine/core/Tween.h"
#include "engine/ui/RectTransform.h"

namespace kelvaro {

class ShopFrame_AddBox : public Component {
 public:
  /// Anchored to the bottom left corner of its parent.
  Handle<RectTransform> SelfRectTransform;
  Tween _Tween;

  void PlaceAt(const RectTransform& place) const { SelfRectTransform->AnchoredPosition = CenterOf(place); }
  void Move(const RectTransform& Target);

 private:
  void OnDisable() override;
  Vec2 CenterOf(const RectTransform& other) const;
  void Land();
};

}  // namespace kelvaro
