#include <algorithm>

#include "engine/graphics/ModelRenderer.h"
#include "game/Layers.h"
#include "game/Scripts/Interact/InteractItem.h"
#include "game/Scripts/Shop/BoxFreeRoom.h"
#include "scenes/mall/Chunk.h"
#include "scenes/mall/Fittings.h"
#include "scenes/mall/MovingSteps.h"
#include "scenes/mall/Parts.h"

namespace kelvaro {
namespace {

// The measures of the model "Escalator", which climbs along +z from its origin.
constexpr float Plate = 1;
constexpr float Run = 7;
constexpr float Rise = 4.8f;
constexpr float Length = Plate + Run + Plate;
constexpr float StepCount = 20;
constexpr float HalfWidth = 1.43f;
constexpr float SideThickness = 0.22f;
constexpr float SideHeight = 1;
constexpr float FarSideInset = 0.6f;
/// Everybody keeps to the right, so the lane at +x goes up.
constexpr float LaneOffset = 0.66f;

constexpr float StepsPerSecond = 2.5f;
constexpr float BodyGlow = 0.6f;
constexpr float ClearBeforeMouth = 2;

void AddRamp(Node& body) {
  constexpr float Thickness = 0.3f;
  const Vec3 climb{0, Rise, Run};
  Node& ramp = AddSolid(body, Layers::Floor, {{-HalfWidth, -Thickness, 0}, {HalfWidth, 0, glm::length(climb)}});
  ramp.SetLocalPosition({0, 0, Plate});
  ramp.SetLocalRotation(LookRotation(climb));
}

/// The sides end level with the player's barrier, so that it has no unseen corner to catch on.
void AddSides(Node& mouth, float farHeight) {
  for (const float x : {-2 * LaneOffset, 0.0f, 2 * LaneOffset}) {
    const FloorArea side{{x - SideThickness / 2, FarSideInset - Length}, {x + SideThickness / 2, 0}};
    AddSolid(mouth, Layers::Wall, side.Between(std::min(farHeight, 0.0f), std::max(farHeight, 0.0f) + SideHeight));
  }
  AddSolid(mouth, Layers::PlayerBarrier, {{-HalfWidth, 0, -Length}, {HalfWidth, BarrierHeight, 0}});
}

void AddLane(Node& body, Escalator& escalator, const Model& model, float direction) {
  Node& flight = body.AddChild("Lane", {direction * LaneOffset, 0, 0}).AddChild("Steps");
  flight.Add<ModelRenderer>(model);
  auto& steps = flight.Add<MovingSteps>();
  steps.Owner = escalator;
  steps.Step = Vec3(0, Rise, Run) / StepCount;
  steps.StepsPerSecond = direction * StepsPerSecond;
}

/// No box may lie in the mouth or on the steps: nobody could fetch it from there, and customers would be stuck at it.
/// One that comes to rest there goes back to the floor beside the mouth of its own storey. The room follows the steps,
/// a plate at each end and the run between, so that it takes in nothing of the storeys round them.
void KeepBoxesOff(Node& mouth, float farHeight) {
  constexpr float BesideMouth = 0.6f;
  constexpr float OutOfMouth = 0.5f;
  /// Below the steps, for a box that has sunk into them, and above, for one on another.
  constexpr float RoomBelow = 0.5f;
  constexpr float RoomAbove = 2;
  Node& node = mouth.AddChild("BoxFreeRoom");
  AddSolid(node, Layers::KeepClear, {{-HalfWidth, -RoomBelow, -Plate}, {HalfWidth, RoomAbove, 0}});
  AddSolid(node, Layers::KeepClear,
           {{-HalfWidth, farHeight - RoomBelow, -Length}, {HalfWidth, farHeight + RoomAbove, Plate - Length}});
  const Vec3 climb{0, farHeight, -Run};
  Node& run =
      AddSolid(node, Layers::KeepClear, {{-HalfWidth, -RoomBelow, 0}, {HalfWidth, RoomAbove, glm::length(climb)}});
  run.SetLocalPosition({0, 0, -Plate});
  run.SetLocalRotation(LookRotation(climb));

  auto& kept = node.Add<BoxFreeRoom>();
  for (const float side : {-1.0f, 1.0f}) {
    const float x = side * (HalfWidth + BesideMouth);
    kept.Beside.emplace_back(mouth.AddChild("BoxesBeside", {x, 0, OutOfMouth}));
    kept.Beside.emplace_back(mouth.AddChild("BoxesBeside", {x, farHeight, -Length - OutOfMouth}));
  }
}

/// Each pair of points lies at the two ends of one lane, so the shortest way between them is that lane.
void AddWayPoints(Escalator& escalator, Node& mouth, float farHeight) {
  constexpr float InsideFarEnd = 0.7f - Length;
  escalator.EnterPoint_1 = mouth.AddChild("EnterPoint_1", {LaneOffset, farHeight, InsideFarEnd});
  escalator.EnterPoint_2 = mouth.AddChild("EnterPoint_2", {LaneOffset, 0, 0.8f});
  escalator.ExitPoint_1 = mouth.AddChild("ExitPoint_1", {-LaneOffset, 0, 0.2f});
  escalator.ExitPoint_2 = mouth.AddChild("ExitPoint_2", {-LaneOffset, farHeight, InsideFarEnd});
}

void AddBarrier(Escalator& escalator, Node& mouth, const Model& model) {
  Node& barrier = mouth.AddChild("Mode", {0, 0, -0.05f});
  barrier.Layer = Layers::Trigger;
  barrier.Add<BoxCollider>(Vec3(2 * HalfWidth, 2.4f, 0.3f), Vec3(0, 1.2f, 0));
  barrier.Add<ModelRenderer>(model);
  AddLettering(barrier, {{0, 0.72f, 0.14f}}, Localization::Get("Mall.Closed"), 0.24f, Color(0.17f, 0.18f, 0.26f, 1));
  auto& repair = barrier.Add<InteractItem>();
  repair.InteractSprite_1 = Sprite::Emoji("🔧");
  repair.InteractEvent_1.Add(&escalator, &Escalator::Signed);
  barrier.SetActive(!escalator.IsSigned);
  escalator.Mode = barrier;
}

}  // namespace

Escalator& BuildEscalator(Node& parent, const EscalatorPlan& plan) {
  Node& node = parent.AddChild("Escalator");
  auto& escalator = node.Add<Escalator>();
  escalator.ShopNameLocalized = plan.Name;
  escalator.IsSigned = plan.IsSigned;
  escalator.SignedGold = plan.SignedGold;
  escalator.LabourGold = plan.LabourGold;
  for (const Vec3 spawn : plan.Spawns) escalator.Spawns.emplace_back(node.AddChild("Spawn", spawn));

  Node& body = plan.Foot.AddTo(node, "Body");
  Chunk::Show(body, plan.Body->Name, [&](Chunk& chunk) {
    chunk.Glow = BodyGlow;
    chunk.AddModel(*plan.Body);
  });
  AddRamp(body);
  AddLane(body, escalator, *plan.Steps, 1);
  AddLane(body, escalator, *plan.Steps, -1);

  // The end on the trading floor, facing out into the concourse.
  const bool fromBelow = plan.Foot.At.y < 0;
  const float farHeight = fromBelow ? -Rise : Rise;
  Node& mouth = (fromBelow ? Spot{{0, Rise, Length}, 0} : Spot{Vec3(0), 180}).AddTo(body, "Mouth");
  AddSides(mouth, farHeight);
  KeepBoxesOff(mouth, farHeight);
  KeepClear(mouth, {{-HalfWidth, 0}, {HalfWidth, ClearBeforeMouth}});
  AddWayPoints(escalator, mouth, farHeight);
  AddBarrier(escalator, mouth, *plan.Barrier);
  return escalator;
}

}  // namespace kelvaro
