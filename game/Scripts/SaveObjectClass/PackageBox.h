// A box of goods, of materials or with a facility in it, lying in the store or held by the player.
#pragma once

#include "engine/core/Templates.h"
#include "engine/navigation/PathObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/Scripts/SaveObjectClass/SaveObjectClass.h"

namespace kelvaro {

class PackageBox : public SaveObjectClass {
 public:
  /// The catalogue title of what is inside; empty for an emptied box.
  std::string PackageName;
  int Quantity = -1;
  /// The courier brought it, so it stays as an empty box when its last unit is used.
  bool IsFirst = false;
  Template PackageBoxNullPlace;
  Handle<Node> UICanvasRoot;
  Handle<Image> Icon_1;
  Handle<Image> Icon_2;
  /// Seconds since the last check for a fall.
  float time = 0;
  /// How customers and staff go round it, and shove it aside where it is in their way.
  Handle<PathObstacle> _PathObstacle;

  /// A new box under the world's root.
  static PackageBox& Create(std::string title, int quantity, Vec3 position, Quat rotation);

  Tolvo::SaveObject GetSaveData() override;
  void LoadSaveData(const std::string& uiid, const std::string& info) override;
  /// Shows the icons of what is inside.
  void Initialize() override;
  /// Takes the box into the player's hand.
  void Open();
  /// Moves the pile that this box is the foot of by `shove`, as far as the rule of where a box may lie allows.
  void Shove(Vec3 shove);
  /// Where it lies as no box may, moves it to the nearest place where one may. One that finds none is tried again a
  /// little later, for the floor round it may clear.
  void Settle();

 protected:
  void OnStart() override;

 private:
  void Update() override;
  void FixedUpdate() override;

  // A pile stands in the way as one: its lowest box, which takes those above it along when it is shoved.
  bool IsOnABox() const;
  /// This box and those stacked on it, from the bottom up.
  std::vector<PackageBox*> Pile();

  /// Puts it where the rule allows, or gives false when there is no such place.
  bool MoveToNearestFit(Vec3 wanted);
  TurnedBox Body() const;

  Vec3 _lastPosition{0};
  /// It lies where no box may, and found no room.
  bool _misplaced = false;
  /// Seconds until it looks for room again.
  float _untilRetry = 0;
};

}  // namespace kelvaro
