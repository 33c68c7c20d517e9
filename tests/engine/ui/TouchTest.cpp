/*
 * Feeds touches, keys and typed text to widgets and checks what they announce. Input calls only
 * report what the fingers and keys do; Tap and Strike end with a frame, and other sequences run
 * their own, so what falls between two frames is part of each case. Most tests share the string
 * Heard, to which listeners append one mark for each event, so one comparison covers both the
 * number and the order of events. Touch positions are pixels from the top left corner.
 */
#include "tests/engine/ui/InterfaceTest.h"

#include <fmt/format.h>

#include <functional>

namespace kelvaro {
namespace {

class TouchTest : public InterfaceTest {
 protected:
  /// Writes "v", "^" and "!" to `Heard` when it is pressed, let go and clicked.
  Button& AddButton(Node& parent, Vec2 corner) {
    Button& button = Add<Button>(parent, corner, {100, 100});
    button.OnPointerDown.Add([this] { Heard += 'v'; });
    button.OnPointerUp.Add([this] { Heard += '^'; });
    button.OnClick.Add([this] { Heard += '!'; });
    return button;
  }

  // Empties the record as well, so that each comparison sees only what happened since the last
  // one.
  std::string TakeHeard() { return std::exchange(Heard, ""); }

  std::string Heard;
};

TEST_F(TouchTest, TheJoystickTheTouchPadAndAButtonWorkAtOnce) {
  const TouchPad& pad = Add<TouchPad>(Screen, {0, 0}, {1920, 1080});
  // Lies over the left part of the pad, as the button does over a corner of it. Each finger
  // belongs to the widget on top where it went down.
  FloatingJoystick& stick = Add<FloatingJoystick>(Screen, {0, 0}, {800, 1080});
  AddButton(Screen, {1700, 900});

  Input::TouchDown(1, {300, 800});
  Input::TouchDown(2, {1200, 500});
  Input::TouchMove(1, {300, 100});
  Input::TouchMove(2, {1250, 520});
  Tap({1750, 950});
  EXPECT_EQ(TakeHeard(), "v^!");
  // Finger 1 went from 800 up to 100. Touches count downwards, so this is a full push up.
  EXPECT_EQ(Vec2(stick.Horizontal(), stick.Vertical()), Vec2(0, 1));
  EXPECT_GT(pad.Horizontal(), 0);
  EXPECT_LT(pad.Vertical(), 0);

  Frames(1);
  EXPECT_EQ(pad.Horizontal(), 0) << "a resting finger does not turn the view";
  EXPECT_EQ(stick.Vertical(), 1);

  stick.SetActive(false);
  Frames(1);
  stick.SetActive(true);
  // The same finger moves on without a new press, so the stick that has come back must ignore it.
  Input::TouchMove(1, {300, 90});
  Frames(1);
  EXPECT_EQ(stick.Vertical(), 0) << "a stick that was hidden has let go";
}

TEST_F(TouchTest, ASwipeAddsUpToTheSameAtAnyFrameRateAndResolution) {
  const TouchPad& pad = Add<TouchPad>(Screen, {0, 0}, {1920, 1080});
  const auto swipe = [&](Vec2i screen, int frames) {
    Input::SetScreenSize(screen);
    Input::TouchDown(0, {0, 10});
    float sum = 0;
    for (int frame = 1; frame <= frames; ++frame) {
      // Half the screen's width on either screen, which is 960 reference units both times.
      Input::TouchMove(0, {screen.x * frame / frames / 2, 10});
      TheWorld.Frame(1.0f / static_cast<float>(frames));
      // The pad reports a speed, so it is multiplied by the frame's time to get back to a
      // distance.
      sum += pad.Horizontal() * Time::RealDelta();
    }
    return sum;
  };
  EXPECT_NEAR(swipe({1920, 1080}, 90), swipe({1280, 720}, 20), 0.001f);
}

TEST_F(TouchTest, NeitherATapNorAShortcutReachesAButtonThatIsHiddenCoveredOrLocked) {
  // The interface has to keep working while the game's time stands still.
  Time::SetScale(0);
  CanvasGroup& group = Add<CanvasGroup>(Screen, {0, 0}, {500, 500});
  Button& button = AddButton(group.GetNode(), {0, 0});
  button.Shortcut = Key::Tab;
  Node& cover = Spawn([](Node& node) {
    node.Add<Canvas>().SortOrder = 1;
    node.Add<Image>();
    node.SetActive(false);
  });

  const std::function<void(bool)> obstacles[] = {
      [&](bool on) { button.SetActive(!on); }, [&](bool on) { cover.SetActive(on); },
      [&](bool on) { group.BlocksRaycasts = !on; }, [&](bool on) { button.Interactable = !on; }};
  for (const auto& obstruct : obstacles) {
    // The second round lifts the obstacle again, which proves that the button recovers and leaves
    // it free for the next obstacle.
    for (const bool on : {true, false}) {
      obstruct(on);
      Tap({50, 50});
      Strike(Key::Tab);
      // The tap gives "v^!" and the shortcut one more click, without a press or a release.
      EXPECT_EQ(TakeHeard(), on ? "" : "v^!!");
    }
  }
}

TEST_F(TouchTest, APressThatIsCutShortIsLetGoButNeverClicks) {
  Button& button = AddButton(Screen, {0, 0});
  const auto press = [&](auto interrupt) {
    Input::TouchDown(0, {50, 50});
    Frames(1);
    interrupt();
    // A further release over the button, after the press has already been cut short, must not
    // count as a click.
    Input::TouchUp(0, {50, 50});
    Frames(1);
    button.SetActive(true);
    return TakeHeard();
  };
  EXPECT_EQ(press([] { Input::TouchUp(0, {300, 50}); }), "v^");
  EXPECT_EQ(press([] { Input::ReleaseAll(); }), "v^");
  EXPECT_EQ(press([&] { button.SetActive(false); }), "v^");

  // Added after the listener that writes "v", so that one has been heard by the time the button is
  // gone. The release then has nobody to tell.
  button.OnPointerDown.Add([&] { button.DestroyNode(); });
  Tap({50, 50});
  EXPECT_EQ(TakeHeard(), "v");
}

TEST_F(TouchTest, AListClipsItsEntriesAndTakesOverAFingerThatDrags) {
  ScrollView& list = Add<ScrollView>(Screen, {0, 100}, {300, 400});
  list.Content = AddRect(list.GetNode(), {0, 0}, {300, 1000});
  AddButton(list.Content->GetNode(), {0, 350});
  // The button spans 450 to 550 on the screen but the list ends at 500, so 520 is on the button
  // and outside the list.
  Tap({50, 520});
  EXPECT_EQ(TakeHeard(), "") << "that part of the button is out of sight";

  Input::TouchDown(0, {50, 480});
  Frames(1);
  // After a drag of 40 the finger is still over the button, which has moved along with it. Only
  // the list's claim on the finger prevents a click.
  Input::TouchUp(0, {50, 440});
  Frames(1);
  EXPECT_EQ(TakeHeard(), "v^");
  const float letGoAt = list.VerticalPosition();
  Play(1);
  EXPECT_LT(list.VerticalPosition(), letGoAt - 0.1f) << "it glides on";

  Input::Wheel({50, 300}, -50);
  Frames(1);
  EXPECT_EQ(list.VerticalPosition(), 0);
  // The content is now shorter than the list and goes back to the top, without a frame in between.
  list.Content->SizeDelta.y = 200;
  EXPECT_THAT(list.Content->ScreenRect(), IsRect(0, 100, 300, 200)) << "a list that shrinks comes back into view";
}

TEST_F(TouchTest, SlidersAndTogglesAnnounceEachChangeOnce) {
  Slider& slider = Add<Slider>(Screen, {100, 0}, {200, 50});
  slider.MaxValue = 8;
  slider.OnValueChanged.Add([&](float value) { Heard += fmt::format("{} ", value); });
  Toggle& toggle = Add<Toggle>(Screen, {0, 100}, {100, 100});
  toggle.OnValueChanged.Add([&](bool on) { Heard += fmt::format("{} ", on); });

  Input::TouchDown(1, {150, 20});
  Input::TouchMove(1, {900, 900});
  Input::TouchUp(1, {950, 900});
  Tap({50, 150});
  toggle.SetOn(true);
  toggle.SetOn(false);
  // 150 is a quarter of the way along the slider, 2 of 8. At 900 and at 950 the value is held at
  // 8, so the release adds nothing, and neither does switching on a toggle that is on.
  EXPECT_EQ(Heard, "2 8 true false ");
}

TEST_F(TouchTest, AKeyLetGoOfAndStruckAgainWithinAFrameIsStillOnePress) {
  // The first press opens a panel whose button answers to the same key.
  Button& first = AddButton(Screen, {0, 0});
  first.Shortcut = Key::Enter;
  Node& panel = Spawn([](Node& node) { node.Add<Canvas>().SortOrder = 1; });
  Button& second = Add<Button>(panel, {500, 0}, {100, 100});
  second.Shortcut = Key::Enter;
  first.OnClick.Add([&] { panel.SetActive(true); });
  second.OnClick.Add([this] { Heard += '2'; });

  // A repeat that comes as a release and a press, and the keys handed back when the window regains the focus.
  const std::function<void()> catchingUp[] = {[] { Input::KeyUp(Key::Enter); }, [] { Input::ReleaseAll(); }};
  for (const auto& letGo : catchingUp) {
    panel.SetActive(false);
    Input::KeyDown(Key::Enter);
    Frames(1);
    for (int frame = 0; frame < 3; ++frame) {
      letGo();
      Input::KeyDown(Key::Enter);
      // The key is down again by the end of the frame, so this counts as holding it and must not
      // click the button that has just appeared.
      Frames(1);
    }
    Input::KeyUp(Key::Enter);
    Frames(1);
    EXPECT_EQ(TakeHeard(), "!");
    Strike(Key::Enter);
    EXPECT_EQ(TakeHeard(), "2") << "a press of its own";
  }
}

TEST_F(TouchTest, AFieldEditsWholeCharactersAndKeepsTheKeysToItself) {
  InputField& field = Add<InputField>(Screen, {0, 200}, {500, 100});
  field.View = field.GetNode().Add<Label>();
  field.CharacterLimit = 5;
  AddButton(Screen, {0, 0}).Shortcut = Key::E;
  Tap({400, 250});
  EXPECT_TRUE(Input::WantsText());

  // The line break and the invalid byte are dropped, leaving three characters. Left and Backspace
  // then take out the middle one, all three bytes of it.
  Input::Type("礼\n\xff包a");
  Strike(Key::Left);
  Strike(Key::Backspace);
  Input::Compose("ma");
  Strike(Key::E);
  // Text that is still being composed shows at the caret, but is not part of the field's text yet.
  EXPECT_EQ(field.View->Text, "礼maa");
  EXPECT_EQ(field.Text(), "礼a");
  // Two characters are in the field and the limit is five, so only the first three of these get
  // in, at the caret before the "a".
  Input::Type("码12345");
  Strike(Key::Enter);
  EXPECT_EQ(field.Text(), "礼码12a");
  EXPECT_FALSE(Input::WantsText());
  EXPECT_EQ(Heard, "");
}

TEST_F(TouchTest, APanelOrAltFreesThePointerAndStillsTheAxes) {
  Input::SetDesktop(true);
  Input::KeyDown(Key::W);
  const auto axes = [&] {
    Input::MouseMotion({4, 3});
    Frames(1);
    return Vec3(Input::GetAxisRaw("Vertical"), Input::GetAxisRaw("Mouse X"), Input::GetAxisRaw("Mouse Y"));
  };
  // The mouse moved down by 3, and the axis counts upwards.
  EXPECT_EQ(axes(), Vec3(1, 4, -3));

  Node& panel = Add<Modal>(Screen, {0, 0}, {1, 1}).GetNode();
  // W is still held, yet its axis rests too while the panel is open.
  EXPECT_EQ(axes(), Vec3(0));
  EXPECT_FALSE(Input::WantsPointerCaptured());
  panel.Destroy();
  EXPECT_TRUE(Input::WantsPointerCaptured());
  Input::KeyDown(Key::Alt);
  EXPECT_EQ(axes(), Vec3(0));
}

}  // namespace
}  // namespace kelvaro
