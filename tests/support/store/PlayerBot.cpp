/*
 * Finds controls on the screen canvases and works them through simulated touches and keys. Taps by
 * name or text gather candidate nodes, go from each to the control round it, and end in Tap, which
 * scrolls the control into view, checks that it can be reached and then touches it. Time passes
 * only through PlayFrame, so each action runs the game, and whatever a handle points to may be
 * gone afterwards. That is why handles are tested again after each step that plays frames.
 */
#include "tests/support/store/PlayerBot.h"

#include <algorithm>
#include <array>

#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "game/Scripts/Manager/UIManager.h"
#include "game/Scripts/SaveObjectClass/Player.h"

namespace kelvaro {
namespace {

constexpr int TappingFinger = 0;
constexpr int SwipeFrames = 4;
/// A finger that rests this long before it lifts does not fling a list.
constexpr float SwipeRest = 0.3f;
/// The share of a list's height that one swipe covers, and the most swipes that a list can need.
constexpr float SwipeShare = 0.4f;
constexpr int MostSwipes = 60;

/// The shown nodes of the screen canvases that `accept` takes, the front canvas first.
std::vector<Handle<Node>> NodesOnScreen(const Node* within, const std::function<bool(const Node&)>& accept) {
  std::vector<Handle<Node>> found;
  const std::function<void(Node&, bool)> visit = [&](Node& node, bool inside) {
    inside = inside || &node == within;
    if (inside && accept(node)) found.emplace_back(node);
    for (const auto& child : node.Children()) {
      // A child that is not on its parent's canvas is left out here, along with all that is below
      // it.
      if (IsOnParentCanvas(*child)) visit(*child, inside);
    }
  };
  std::vector<const Canvas*> canvases = Canvas::OnScreen();
  std::ranges::reverse(canvases);
  for (const Canvas* canvas : canvases) {
    bool inside = within == nullptr;
    // The canvas may itself lie below `within`, in which case all of its nodes count as inside.
    for (const Node* above = &canvas->GetNode(); above; above = above->Parent()) inside = inside || above == within;
    visit(canvas->GetNode(), inside);
  }
  return found;
}

std::vector<Handle<Node>> LabelsWith(std::string_view text, bool exactly, const Node* within) {
  return NodesOnScreen(within, [&](const Node& node) {
    const Label* label = node.Get<Label>();
    return label && label->IsRunning() && (exactly ? label->Text == text : label->Text.find(text) != std::string::npos);
  });
}

}  // namespace

InteractPlayer& PlayerBot::Hands() {
  return *Player::Instance->_InteractPlayer;
}

Vec3 PlayerBot::Feet() {
  return Player::Instance->Position();
}

void PlayerBot::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool PlayerBot::WaitUntil(const std::function<bool()>& done, float seconds) {
  for (const double end = Time::RealNow() + seconds; Time::RealNow() < end && !done();) PlayFrame();
  // The condition is asked once more after the loop, even if it has just held. One that acts, such
  // as a tap, must therefore remember its success, as EntryFixture::Tap does.
  return done();
}

bool PlayerBot::Tap(Handle<Control> control) {
  if (!control || !control->IsRunning() || !control->Interactable) return false;
  ScrollTo(control);
  // Scrolling has played frames, so the control is checked anew, and its position is read only
  // after this.
  if (!control || !control->IsReachable()) return false;
  const Vec2 position = control->Area().ScreenRect().Center();
  Input::TouchDown(TappingFinger, position);
  PlayFrame();
  // It may have gone from under the finger meanwhile.
  const bool stillThere = control && control->IsReachable();
  // The finger is lifted even when the control has gone, or it would stay down for the next
  // action.
  Input::TouchUp(TappingFinger, position);
  PlayFrame();
  return stillThere;
}

bool PlayerBot::TapNamed(std::string_view name, Handle<Node> within) {
  return TapAny(NodesOnScreen(within, [&](const Node& node) { return node.Name == name; }));
}

bool PlayerBot::TapText(std::string_view text, Handle<Node> within) {
  const std::vector<Handle<Node>> exact = LabelsWith(text, true, within);
  // Labels that merely contain the text count only if none matches exactly. With "Buy" and "Buy
  // all" on show, "Buy" tries the first alone, even if that one cannot be tapped.
  return TapAny(exact.empty() ? LabelsWith(text, false, within) : exact);
}

bool PlayerBot::TapAny(const std::vector<Handle<Node>>& nodes) {
  return std::ranges::any_of(nodes, [&](const Handle<Node>& node) {
    Control* control = node ? node->FindInParents<Control>() : nullptr;
    // A scroll view as the nearest control means that the node just sits in a list, and a tap
    // would land in the middle of that list. The search ends at the first tap that succeeds.
    return !dynamic_cast<ScrollView*>(control) && Tap(control);
  });
}

bool PlayerBot::Reads(std::string_view text) {
  return !LabelsWith(text, false, nullptr).empty();
}

bool PlayerBot::Press(int button) {
  const MainUI_Function& hud = ContextButtons();
  // Button 1 is index 0. Any number outside 1 to 3 makes `at` throw.
  return Tap(std::array{hud.InteractButton_1, hud.InteractButton_2, hud.InteractButton_3}.at(button - 1));
}

bool PlayerBot::DragTo(Handle<Slider> slider, float value) {
  ScrollTo(slider);
  if (!slider || !slider->IsReachable()) return false;
  const Rect bar = slider->Area().ScreenRect();
  // On a slider from 0 to 10, the value 7.5 gives a share of 0.75, which on a bar from x = 100 to
  // x = 300 is x = 250. Success means that the swipe was made; the slider's resulting value is not
  // checked.
  const float share = (value - slider->MinValue) / (slider->MaxValue - slider->MinValue);
  Swipe(bar.Center(), {glm::mix(bar.Min.x, bar.Max.x, share), bar.Center().y});
  return true;
}

bool PlayerBot::Type(Handle<InputField> field, std::string_view text) {
  if (!Tap(field)) return false;
  Input::Type(text);
  PlayFrame();
  return true;
}

void PlayerBot::Strike(Key key, float seconds) {
  Input::KeyDown(key);
  PlayFrame();
  // With 0 seconds this loop is skipped, and the key is down for a single frame.
  for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
    Input::KeyUp(key);
    Input::KeyDown(key);
    PlayFrame();
  }
  Input::KeyUp(key);
  PlayFrame();
}

void PlayerBot::ScrollTo(Handle<Control> control) {
  const Handle<ScrollView> list = control ? control->GetNode().FindInParents<ScrollView>() : nullptr;
  for (int swipes = 0; list && control && !control->IsReachable() && swipes < MostSwipes; ++swipes) {
    const Rect window = list->Area().ScreenRect();
    const Control* touched = ControlAt(window.Center());
    // The swipe starts at the window's centre, so it is given up if something other than this list
    // would take the touch there.
    if (!touched || touched->GetNode().FindInParents<ScrollView>() != list) return;

    const float offset = control->Area().ScreenRect().Center().y - window.Center().y;
    const float stride = window.Size().y * SwipeShare;
    // Within one stride of the centre, a further swipe would carry the control past it. In a
    // window 500 high the stride is 200, so an offset of 700 shrinks to 500, 300 and 100 if the
    // content keeps up with the finger, and then this returns.
    if (std::abs(offset) < stride) return;
    const float before = list->VerticalPosition();
    Swipe(window.Center(), window.Center() - Vec2(0, std::copysign(stride, offset)));
    // A list that did not move is at its end or cannot scroll, and more swipes would change
    // nothing.
    if (list && list->VerticalPosition() == before) return;
  }
}

void PlayerBot::Swipe(Vec2 from, Vec2 to) {
  Input::TouchDown(TappingFinger, from);
  for (int frame = 1; frame <= SwipeFrames; ++frame) {
    // Moves in quarters of the way, one a frame, with the last step landing exactly on `to`.
    Input::TouchMove(TappingFinger, glm::mix(from, to, static_cast<float>(frame) / SwipeFrames));
    PlayFrame();
  }
  Wait(SwipeRest);
  Input::TouchUp(TappingFinger, to);
  PlayFrame();
}

}  // namespace kelvaro
