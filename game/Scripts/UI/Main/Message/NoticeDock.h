// Keeps the notices off the tablet's pages. While the tablet is out they ride in the free middle of its status bar,
// the newest lowest, so that older ones rise off its top edge rather than over a page's title, prices or buttons.
#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"

namespace kelvaro {

class NoticeDock : public Component {
 public:
  /// The tablet's body, which slides in and out. Found at start when not given.
  Handle<RectTransform> Tablet;
  /// The room for notices on the tablet, from the centre of its body.
  Rect Band;

 protected:
  void OnStart() override;
  void Update() override;

 private:
  struct Placement {
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    Vec2 Pivot{0.5f};
    Vec2 AnchoredPosition{0};
    Vec2 SizeDelta{0};
    Vec2 Alignment{0.5f, 1};
    bool FromBottom = false;
  };

  static Placement Read(const RectTransform& rect, const StackLayout& stack);
  void Apply(const Placement& placement) const;

  Placement _rest;
  bool _docked = false;
};

}  // namespace kelvaro
