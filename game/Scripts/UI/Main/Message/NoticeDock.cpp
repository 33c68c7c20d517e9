/*
 * Switches the notice stack between its own placement, read once at start, and one on the tablet.
 * While the tablet is active the docked placement is applied in every update. _docked remembers
 * the last update, so the own placement is put back just once, when the tablet goes.
 */
#include "game/Scripts/UI/Main/Message/NoticeDock.h"

#include "game/Scripts/UI/Pad/PadUI.h"

namespace kelvaro {

void NoticeDock::OnStart() {
  if (!Tablet && PadUI::Instance) Tablet = PadUI::Instance->FarmRectTransform;
  // Must come before the call to Update, which may already overwrite these values with the docked
  // ones.
  _rest = Read(*GetNode().Get<RectTransform>(), *GetNode().Get<StackLayout>());
  Update();
}

void NoticeDock::Update() {
  const bool docked = Tablet && Tablet->GetNode().ActiveInHierarchy();
  // With the pivot at zero, the position is the lower left corner. For a tablet at (0, 50) and a
  // band from (-100, 200) to (100, 240), that is (-100, 250).
  if (docked) {
    // Every frame, since the tablet slides.
    Apply({.Pivot = Vec2(0),
           .AnchoredPosition = Tablet->AnchoredPosition + Band.Min,
           .SizeDelta = Band.Size(),
           .Alignment = {0.5f, 0},
           .FromBottom = true});
  } else if (_docked) {
    Apply(_rest);
  }
  _docked = docked;
}

NoticeDock::Placement NoticeDock::Read(const RectTransform& rect, const StackLayout& stack) {
  // Filled by position, so the order must match the fields of Placement.
  return {rect.AnchorMin, rect.AnchorMax,  rect.Pivot,      rect.AnchoredPosition,
          rect.SizeDelta, stack.Alignment, stack.FromBottom};
}

void NoticeDock::Apply(const Placement& placement) const {
  RectTransform& rect = *GetNode().Get<RectTransform>();
  rect.AnchorMin = placement.AnchorMin;
  rect.AnchorMax = placement.AnchorMax;
  rect.Pivot = placement.Pivot;
  rect.AnchoredPosition = placement.AnchoredPosition;
  rect.SizeDelta = placement.SizeDelta;
  StackLayout& stack = *GetNode().Get<StackLayout>();
  stack.Alignment = placement.Alignment;
  stack.FromBottom = placement.FromBottom;
}

}  // namespace kelvaro
