// A window on content that is taller than it. Everything below its node is clipped to its rectangle.
#pragma once

#include "engine/ui/Control.h"

namespace kelvaro {

class ScrollView : public Control {
 public:
  /// A child that hangs from the top edge; its anchored y position is how far it has been scrolled.
  Handle<RectTransform> Content;

  /// 1 at the top, 0 at the bottom.
  float VerticalPosition() const;
  void SetVerticalPosition(float position);
  /// Positive shows what is further down.
  void ScrollBy(float units);
  /// How far the content can move, as last arranged.
  float Range() const { return _range; }

  void ArrangeParts(Vec2 size) override;

 protected:
  void OnDisable() override { _speed = 0; }
  void Press(Vec2 position) override;
  void Drag(Vec2 from, Vec2 to) override;
  void Release() override;
  bool KeepsDrag() const override { return true; }

 private:
  void Update() override;
  void TrackFinger();

  float _range = 0;
  float _speed = 0;
  float _draggedThisFrame = 0;
  bool _held = false;
  bool _onBar = false;
};

}  // namespace kelvaro
