#include "scenes/store/PlayerRig.h"

#include "engine/graphics/Camera.h"
#include "engine/navigation/PathObstacle.h"
#include "game/Layers.h"
#include "scenes/hands/HeldThings.h"

namespace kelvaro {

Player& BuildPlayer(Node& scene, const PlayerTuning& tuning, Vec3 position, Vec2 viewAngles) {
  Node& body = scene.AddChild("Player", position);
  Node& view = body.AddChild("View", WorldUp * tuning.EyeHeight);
  auto& eye = view.Add<Camera>();

  auto& look = view.Add<CameraMouseInput>();
  auto& move = body.Add<CharacterKeyboardInput>();
  look.IsMobile = move.IsMobile = !Input::IsDesktop();
  look.mouseInputMultiplier = tuning.MouseSensitivity;

  auto& camera = view.Add<CameraController>();
  camera.Input = look;
  camera.SetRotationAngles(viewAngles.x, viewAngles.y);

  auto& walker = body.Add<AdvancedWalkerController>();
  walker.Input = move;
  walker.View = view;
  walker.CollidesWith = Layers::StopsPlayer;
  walker.MovementSpeed = tuning.WalkSpeed;
  // The body keeps walls this far from the eye, less the overlap that it leaves alone.
  constexpr float Leeway = 0.01f;
  eye.Clearance = walker.ClearanceAt(tuning.EyeHeight) - Leeway;
  // Customers and staff go round the player, a little way off, rather than through the camera.
  body.Add<PathObstacle>().Radius = walker.Radius + tuning.PersonalSpace;

  auto& hands = view.Add<InteractPlayer>();
  hands.Distance = tuning.Reach;
  hands._LayerMask = Layers::Lookable;
  hands._CameraMouseInput = look;
  hands._CharacterKeyboardInput = move;
  AddHeldThings(hands);

  auto& player = body.Add<Player>();
  player._InteractPlayer = hands;
  player._CameraController = camera;
  player._CameraMouseInput = look;
  player._AdvancedWalkerController = walker;
  return player;
}

}  // namespace kelvaro
