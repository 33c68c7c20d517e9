/*
 * Plays random pranks through touch, key and wheel input, and now and then places the player
 * beside something usable. Act draws one prank, lets it send its input, and plays frames after it;
 * Frame is the one place where the world is moved on, so the caller's check runs after each of
 * them. The choices come from the shared dice, so an added or dropped draw changes everything that
 * a seed brings afterwards. Deeds go into a short diary, and taps are counted by control name to
 * steer later taps.
 */
#include "tests/play/abuse/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/Scenes.h"
#include "engine/navigation/PathGraph.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Modal.h"
#include "engine/ui/Widgets.h"
#include "game/Layers.h"
#include "game/Scripts/Manager/UIManager.h"
#include "game/Scripts/SaveObjectClass/Player.h"
#include "tests/support/store/PlayerBot.h"

namespace kelvaro {
namespace {

// MoveFinger uses fingers 0 to 3 and Walk uses 4, so a drag cannot lift the walking thumb.
constexpr int Fingers = 4;
constexpr std::size_t DiaryLength = 25;
/// Longer than an advertisement.
constexpr float LongWait = 3.5f;
// 0.02 stands twice, which makes it a third of the frames.
constexpr std::array FrameLengths{1 / 90.0f, 0.02f, 0.02f, 0.033f, 0.05f, 0.1f};
constexpr std::array Keys{Key::Backspace, Key::Tab,    Key::Enter, Key::Escape, Key::Space, Key::A,        Key::D,
                          Key::E,         Key::Q,      Key::R,     Key::S,      Key::W,     Key::Left,     Key::Right,
                          Key::Home,      Key::Delete, Key::End,   Key::Alt,    Key::Up,    Key::MouseLeft};
constexpr std::array Texts{"a",        "礼包码",         " ", "😀\n\t", "<sprite=7></b>{0}%s", "../\"\\",
                           "\xff\xe4", "ＡＢ１２e\u0301"};
const std::array ScreenSizes{Vec2i(1280, 720), Vec2i(2400, 1080), Vec2i(1024, 768), Vec2i(640, 360)};

Vec2 CenterOf(const Control& control) {
  return control.Area().ScreenRect().Center();
}

/// Tells a control from others, across scene loads too.
std::string NameOf(const Control& control) {
  std::string name;
  for (const Node* node = &control.GetNode(); node; node = node->Parent()) {
    // Only the control itself and the canvases above it enter the name: a control Buy on canvas
    // Shop with the label OK becomes Shop/Buy/OK. Controls alike in all of these share one count.
    if (node->Get<Canvas>() || node == &control.GetNode()) name = node->Name + "/" + name;
  }
  const Label* label = control.GetNode().Find<Label>();
  return name + (label ? label->Text : "");
}

}  // namespace

// While the player roams, two pranks in three are UseSomething outright, and the table gives it
// another 2 in 12 of the rest. Otherwise the repeated entries make TapControl 4 in 12.
void Monkey::Act() {
  using Prank = void (Monkey::*)();
  static constexpr std::array<Prank, 12> Pranks{&Monkey::TapControl,   &Monkey::TapControl,   &Monkey::TapControl,
                                                &Monkey::TapControl,   &Monkey::MoveFinger,   &Monkey::PressKey,
                                                &Monkey::TapTwoAtOnce, &Monkey::Type,         &Monkey::Walk,
                                                &Monkey::Disturb,      &Monkey::UseSomething, &Monkey::UseSomething};
  const bool roaming = Player::Instance && !Modal::IsAnyUp();
  (this->*(roaming && !_chance.OneIn(3) ? &Monkey::UseSomething : _chance.Pick(Pranks)))();
  Frame();
  if (_chance.OneIn(2)) Wait(_chance.OneIn(12) ? LongWait : _chance.Between(0, 0.5f));
}

void Monkey::TryToGetOut() {
  Input::ReleaseAll();
  Frame();
  Note("looks for a way out");
  if (_chance.OneIn(2)) {
    Input::KeyDown(Key::Escape);
    Input::KeyUp(Key::Escape);
  } else {
    TapControl();
  }
  Wait(_chance.OneIn(3) ? LongWait : 0.6f);
}

// Frames are what move the clock on, so the wait can end up to one frame late, and a wait of 0
// plays none.
void Monkey::Wait(float seconds) {
  for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) Frame();
}

std::vector<Handle<Control>> Monkey::ReachableControls() {
  std::vector<Handle<Control>> controls;
  for (const Canvas* canvas : Canvas::OnScreen()) {
    for (const auto& control : canvas->GetNode().FindAll<Control>()) {
      if (control->Interactable && control->IsReachable()) controls.push_back(control);
    }
  }
  return controls;
}

std::string Monkey::Diary() const {
  return fmt::format("{}", fmt::join(_diary, "\n"));
}

void Monkey::TapControl() {
  if (const Handle<Control> control = ChooseControl(ReachableControls())) Tap(CenterOf(*control));
}

void Monkey::TapTwoAtOnce() {
  const auto controls = ReachableControls();
  if (controls.empty()) return;
  // Both places are fixed before the first touch, since the frame between may destroy either
  // control. The two choices can fall on the same one.
  const std::array places{CenterOf(*ChooseControl(controls)), CenterOf(*ChooseControl(controls))};
  for (const int finger : {0, 1}) Input::TouchDown(finger, places[finger]);
  Frame();
  Input::TouchUp(0, places[0]);
  if (_chance.OneIn(2)) Wait(_chance.Between(0, 1));
  Input::TouchUp(1, places[1]);
}

// A finger may be moved without having been put down, or be put down and left there for later
// pranks: 3/4 times 1/4, about one drag in five.
void Monkey::MoveFinger() {
  Note("drags");
  const auto finger = static_cast<int>(_chance.Below(Fingers));
  if (!_chance.OneIn(4)) Input::TouchDown(finger, Anywhere());
  for (std::size_t moves = _chance.Below(4); moves > 0; --moves) {
    Input::TouchMove(finger, Anywhere());
    Frame();
  }
  if (!_chance.OneIn(4)) Input::TouchUp(finger, Anywhere());
}

void Monkey::PressKey() {
  const Key key = _chance.Pick(Keys);
  Note(fmt::format("presses key {}", static_cast<int>(key)));
  Input::KeyDown(key);
  if (_chance.OneIn(2)) Frame();
  if (!_chance.OneIn(8)) Input::KeyUp(key);
}

void Monkey::Type() {
  Note("types");
  for (std::size_t times = _chance.OneIn(8) ? 100 : 1; times > 0; --times) {
    _chance.OneIn(4) ? Input::Compose(_chance.Pick(Texts)) : Input::Type(_chance.Pick(Texts));
  }
}

void Monkey::Walk() {
  Note("walks");
  const Vec2 thumb = Vec2(Input::ScreenSize()) * Vec2(0.2f, 0.7f);
  Input::TouchDown(Fingers, thumb);
  Input::TouchMove(Fingers, Anywhere());
  Input::MouseMotion({_chance.Between(-900, 900), _chance.Between(-300, 300)});
  Input::KeyDown(Key::W);
  Wait(_chance.Between(0, 2));
  Input::KeyUp(Key::W);
  Input::TouchUp(Fingers, thumb);
}

// By walking at random it would hardly ever face anything, so it is put down near a thing that it could walk to.
void Monkey::UseSomething() {
  if (!Player::Instance || Modal::IsAnyUp()) return;
  const LayerMask kind = MaskOf(_chance.Pick(std::array{Layers::Box, Layers::Box, Layers::Facility, Layers::ShelfPoint,
                                                        Layers::Cart, Layers::Trigger, Layers::Litter, Layers::Wall}));
  auto things = Scenes::Root().FindAll<BoxCollider>();
  std::erase_if(things, [&](const BoxCollider* thing) {
    const Node& node = thing->GetNode();
    return !(MaskOf(node.Layer) & kind) || (node.Layer == Layers::Wall && !node.Get<InteractItem>());
  });
  if (things.empty()) return;

  const Handle<BoxCollider> thing = _chance.Pick(things);
  const Vec3 aim = thing->WorldBounds().Center();
  const Vec3 beside = Flat(aim) + Yaw(_chance.Between(0, 360)) * WorldForward * 1.7f;
  // The path's last point is used instead of the drawn one, so the player is put where the path
  // graph leads from the present place.
  const Vec3 feet = PathGraph::Active->FindPath(PlayerBot::Feet(), beside).back();
  const TurnedBox body{feet + WorldUp, {0.35f, 0.5f, 0.35f}};
  if (std::abs(feet.y) > 0.2f || !Physics::OverlapBox(body, Layers::StopsPlayer).empty()) return;

  Note("goes to " + thing->GetNode().Name);
  // The hands keep their offset from the feet, so it is taken off the aim: with hands 1.6 above
  // the floor and a thing at height 1, the sight goes 0.6 down.
  const Vec3 sight = aim - feet - (PlayerBot::Hands().Position() - PlayerBot::Feet());
  Player::Instance->SetPosition(feet.x, 0, feet.z);
  Player::Instance->SetRotation(PitchOf(sight), YawOf(sight));
  PlayerBot::Hands().IsInput = true;
  Wait(0.15f);
  // A press may lead to another scene, so the manager is checked and the buttons are fetched anew
  // before each one.
  for (std::size_t presses = _chance.Below(5); presses > 0 && UIManager::Instance; --presses) {
    const MainUI_Function& hud = ContextButtons();
    const Handle<Button> button = _chance.Pick(
        std::array{hud.InteractButton_1, hud.InteractButton_1, hud.InteractButton_2, hud.InteractButton_3});
    if (!button->IsReachable()) continue;
    Note("presses " + NameOf(*button));
    Tap(CenterOf(*button));
  }
}

void Monkey::Disturb() {
  Note("disturbs the window");
  Input::Wheel(Anywhere(), _chance.Between(-30, 30));
  if (_chance.OneIn(2)) Input::ReleaseAll();
  if (_chance.OneIn(4)) Input::SetScreenSize(_chance.Pick(ScreenSizes));
}

Handle<Control> Monkey::ChooseControl(const std::vector<Handle<Control>>& controls) {
  if (controls.empty()) return {};
  const std::array candidates{_chance.Pick(controls), _chance.Pick(controls)};
  // Of two random picks the less tapped one wins, the first on a tie, and a name not met before
  // counts as 0. With counts 5 and 2 the second is tapped and goes to 3. Both picks may be the
  // same control, so even a much tapped one still gets its turn.
  const Handle<Control> chosen = std::ranges::min(candidates, {}, [&](const Control* c) { return _taps[NameOf(*c)]; });
  ++_taps[NameOf(*chosen)];
  Note("taps " + NameOf(*chosen));
  return chosen;
}

void Monkey::Tap(Vec2 position) {
  Input::TouchDown(0, position);
  if (_chance.OneIn(2)) Frame();
  Input::TouchUp(0, position);
  Frame();
}

Vec2 Monkey::Anywhere() {
  // Reaches 5% past each edge: -64 to 1344 on a width of 1280.
  return Vec2(Input::ScreenSize()) * Vec2{_chance.Between(-0.05f, 1.05f), _chance.Between(-0.05f, 1.05f)};
}

void Monkey::Note(std::string deed) {
  if (_diary.size() == DiaryLength) _diary.erase(_diary.begin());
  _diary.push_back(fmt::format("{:.2f} {}", Time::RealNow(), deed));
}

void Monkey::Frame() {
  World::Current().Frame(_chance.Pick(FrameLengths));
  _afterFrame();
}

}  // namespace kelvaro
