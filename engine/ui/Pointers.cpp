/*
 * Follows each finger from press to release as a grip on one control. A press begins a grip, moves
 * drag its control or hand the finger over to a surrounding scroll view, and lifting releases the
 * control before it may click. Grips whose control has become unusable are dropped before a move
 * is handled.
 */
#include "engine/ui/Pointers.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/ScrollView.h"

namespace kelvaro {

namespace {

/// In reference units: how far a tap may wander, and how far one notch of the wheel scrolls.
constexpr float TapSlack = 18;
constexpr float WheelStep = 130;

bool IsUsable(const Control* control) {
  return control && control->IsRunning() && control->Interactable;
}

// A view whose content fits has nothing to scroll and counts as none.
ScrollView* ScrollViewAround(const Node* node) {
  ScrollView* view = node ? node->FindInParents<ScrollView>() : nullptr;
  return IsUsable(view) && view->Range() > 0 ? view : nullptr;
}

}  // namespace

void Pointers::Down(int finger, Vec2 position) {
  Cancel(finger);
  World::Use<Keyboard>().Focus(nullptr);
  Control* target = ControlAt(position);
  // A control that is not interactable cannot be gripped, but a drag that starts on it can still
  // scroll the view around it.
  Begin(finger, target && !target->Interactable ? ScrollViewAround(&target->GetNode()) : target, position);
}

void Pointers::Move(int finger, Vec2 position) {
  CancelLost();
  const auto found = _grips.find(finger);
  if (found == _grips.end()) return;
  // A copy, because Cancel below removes the entry from the map.
  const Grip grip = found->second;
  found->second.Last = position;

  // Only vertical travel counts, and the slack is scaled from reference units to pixels.
  const bool wandered = std::abs(position.y - grip.Start.y) > TapSlack * Canvas::PixelsPerUnit();
  const Handle<ScrollView> view = ScrollViewAround(&grip.Target->GetNode());
  if (!view || !wandered || grip.Target->KeepsDrag()) return grip.Target->Drag(grip.Last, position);
  Cancel(finger);
  Begin(finger, view, grip.Start);
  // The view starts from the original press point, so the travel so far is not lost. This goes no
  // deeper than one call, since a scroll view keeps its drag.
  Move(finger, position);
}

void Pointers::Up(int finger, Vec2 position) {
  Move(finger, position);
  const auto found = _grips.find(finger);
  if (found == _grips.end()) return;
  const Grip grip = found->second;
  // A button that shrinks under a still finger is clicked all the same.
  const bool still = glm::distance(position, grip.Start) <= TapSlack * Canvas::PixelsPerUnit();
  // Decided before the release, which may change what lies under the finger.
  const bool over = ControlAt(position) == grip.Target || (still && grip.Target->IsReachable());
  Cancel(finger);
  if (over && IsUsable(grip.Target)) grip.Target->Click();
}

void Pointers::Wheel(Vec2 position, float notches) const {
  if (ScrollView* view = ScrollViewAround(NodeAt(position))) view->ScrollBy(-notches * WheelStep);
}

void Pointers::CancelAll() {
  while (!_grips.empty()) Cancel(_grips.begin()->first);
}

void Pointers::CancelLost() {
  const auto isLost = [](const auto& entry) { return !IsUsable(entry.second.Target); };
  for (auto lost = std::ranges::find_if(_grips, isLost); lost != _grips.end();) {
    Cancel(lost->first);
    // Searched afresh, since releasing a control may change the map or make others unusable.
    lost = std::ranges::find_if(_grips, isLost);
  }
}

void Pointers::Begin(int finger, Control* target, Vec2 position) {
  const auto holdsTarget = [target](const auto& entry) { return entry.second.Target == target; };
  // A control is held by one finger at a time; a second finger on it gets no grip.
  if (!IsUsable(target) || std::ranges::any_of(_grips, holdsTarget)) return;
  _grips[finger] = {target, position, position};
  target->Press(position);
}

void Pointers::Cancel(int finger) {
  // Taken out of the map before Release runs, so that code called from there no longer finds this
  // grip.
  const auto grip = _grips.extract(finger);
  if (grip && grip.mapped().Target) grip.mapped().Target->Release();
}

}  // namespace kelvaro
