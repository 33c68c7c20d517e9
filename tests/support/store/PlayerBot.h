// Plays the game as a person does: it may read any state, but acts only by touching the screen.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/Scripts/Interact/InteractPlayer.h"

namespace kelvaro {

class KitchenFixture;
class PickupCounter;
class ShelfPoint;

/// Each action plays the frames that it takes, and gives false when it could not be done. The bot keeps nothing of
/// the world, so one bot serves any number of launches.
class PlayerBot {
 public:
  /// Plays one frame. Replace it to change the frame's length, or to watch every frame.
  std::function<void()> PlayFrame = [] { World::Current().Frame(Time::FixedDelta); };

  /// In real seconds, so that both also end while the game is paused.
  void Wait(float seconds);
  bool WaitUntil(const std::function<bool()>& done, float seconds);

  // The interface. Nothing goes through to a control that is hidden, covered or locked.

  /// Drags the list that it is in, if need be, until it shows.
  bool Tap(Handle<Control> control);
  /// The first usable control on a node of that name, or round one. `within` narrows the search to one panel or row.
  bool TapNamed(std::string_view name, Handle<Node> within = {});
  /// The same for a label: one that reads exactly `text`, or else one that contains it.
  bool TapText(std::string_view text, Handle<Node> within = {});
  /// Context button 1, 2 or 3.
  bool Press(int button);
  bool DragTo(Handle<Slider> slider, float value);
  bool Type(Handle<InputField> field, std::string_view text);
  /// Holds a key down for `seconds`, and lets go. A held key comes as some platforms send it: let go of and struck
  /// again in every frame.
  void Strike(Key key, float seconds = 0);
  /// Whether a label on a running screen canvas contains `text`.
  static bool Reads(std::string_view text);

  // Getting about. These give up at once while a panel hides the touch controls.

  /// Round walls and fixtures, until it is `within` that distance of `point`.
  bool WalkTo(Vec3 point, float within = 0.1f);
  bool LookAt(Vec3 point);
  /// Holds the stick over for that long, whatever is in the way: (0, 1) is straight ahead at full pace. `watch` sees
  /// every frame.
  bool Push(Vec2 push, float seconds, const std::function<void()>& watch = {});
  /// Walks, if need be, to where a ray of `reach` through `layers` meets the collider on `thing`, and aims at it.
  bool AimAt(Handle<Node> thing, LayerMask layers, float reach);
  /// With empty hands: gets the buttons of the `InteractItem` on or below `thing` to show.
  bool Face(Handle<Node> thing);
  bool Use(Handle<Node> thing, int button) { return Face(thing) && Press(button); }

  // Chores.

  /// Takes the box into the hand.
  bool Fetch(Handle<PackageBox> box);
  /// These two give the number of units that left the held box. They stop when it is empty or refused.
  int Stock(Handle<ShelfPoint> slot, int units = std::numeric_limits<int>::max());
  int Feed(Handle<KitchenFixture> machine, int units = std::numeric_limits<int>::max());
  /// Gets the ghost of the held facility to the grid cell of `spot`, turned to a quarter `yaw`. Both are the world's.
  bool HoldOver(Vec3 spot, float yaw);
  /// The new facility, or null when it was refused.
  Handle<Node> PlaceAt(Vec3 spot, float yaw = 0);
  /// With the plate: takes from a machine, or hands the meal in at a counter. True once the button is pressed.
  bool UsePlate(Handle<KitchenFixture> fixture);
  /// Takes a plate, fills it in the counter's shop, waiting for what still cooks, and hands the meal in.
  bool ServeMeal(Handle<PickupCounter> counter);
  /// The box or the plate.
  bool PutDown();
  /// Carries the held box to the janitor cart.
  bool ThrowAway();

  static InteractPlayer& Hands();
  static Vec3 Feet();

 private:
  bool TapAny(const std::vector<Handle<Node>>& nodes);
  void ScrollTo(Handle<Control> control);
  void Swipe(Vec2 from, Vec2 to);
  bool AimAt(Handle<Node> thing, const std::vector<Vec3>& points, LayerMask layers, float reach, float keepAway = 0);
  bool AimTool(Handle<Node> thing);
  int Unpack(Handle<Node> target, int units);
};

}  // namespace kelvaro
