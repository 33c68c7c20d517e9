// The player: a first-person walker in the store.
#pragma once

#include "engine/physics/Walker.h"
#include "game/input/CameraMouseInput.h"

namespace kelvaro {

class InteractPlayer;

class Player : public Component {
 public:
  static inline Handle<Player> Instance;

  Handle<InteractPlayer> _InteractPlayer;
  Handle<CameraController> _CameraController;
  Handle<CameraMouseInput> _CameraMouseInput;
  Handle<AdvancedWalkerController> _AdvancedWalkerController;

  /// Takes effect after one physics step.
  void SetPosition(float x, float y, float z) { Start(MoveTo({x, y, z})); }
  void SetRotation(float x, float y) { _CameraController->SetRotationAngles(x, y); }

 private:
  void OnCreate() override { Instance = this; }
  Routine MoveTo(Vec3 position);
};

}  // namespace kelvaro
