/*
 * Assembles the bodies of customers and staff: figure, animator, path agent and props. A
 * customer's model is registered as a template, while staff are built straight onto a given node.
 * Held props follow a joint of the animator, so they can be added only to a character that
 * `AddStaff` has finished.
 */
#include "scenes/characters/Characters.h"

#include "game/Scripts/NPC/AnimatorEvent.h"
#include "game/Scripts/NPC/CharacterInfo.h"
#include "scenes/characters/CharacterLooks.h"

namespace kelvaro {

namespace {

constexpr std::string_view AnimalPoses = "Animal";
/// The poses place this joint relative to the left hand, to suit what is held.
constexpr std::string_view GripJoint = "Grip";

// The animator goes on the renderer's own node. For staff that is the "Model" child, not the node
// that carries the `AnimalAnimator`.
Animator& Animate(ModelRenderer& renderer) {
  renderer.GetNode().Add<AnimatorEvent>();
  return renderer.GetNode().Add<Animator>(AnimalPoses, &renderer);
}

void BuildCustomerModel(Node& node, const CharacterLooks::Customer& customer) {
  auto& renderer = node.Add<ModelRenderer>(*customer.Figure);
  renderer.Materials[CharacterInfo::ClothesSlot] = customer.FirstClothes;
  Animator& animator = Animate(renderer);

  auto& info = node.Add<CharacterInfo>();
  info.HandRoot_L = animator.AddFollower("HandRoot_L", GripJoint);
  info.HandRoot_R = animator.AddFollower("HandRoot_R", "HandR");
  info.Materials = CharacterLooks::Get().Clothes;
}

// Returns the node it was given, so that it can wrap the call that creates the node.
Node& AsProp(Node& node, std::string_view model) {
  node.Add<ModelRenderer>(model);
  node.SetActive(false);
  return node;
}

// Relies on `_Animator`, which `AddCharacter` alone leaves unset. The model's name also becomes
// the name of the new node.
Node& AddHeldProp(AnimalAnimator& staff, const std::string& model) {
  return AsProp(staff._Animator->AddFollower(model, GripJoint), model);
}

}  // namespace

void RegisterCustomerModels() {
  for (const auto& customer : CharacterLooks::Get().Customers) {
    const Template model{"Prefabs/Customer/" + customer.Figure->Name};
    // The customer is captured by value, but its `Figure` is still a pointer, so the model must
    // outlast the template.
    Templates::Register(model.Path, [customer](Node& node) { BuildCustomerModel(node, customer); });
    // A model that does not fit the poses stops the start, rather than that kind's first visit.
    Templates::Build(model);
  }
}

AnimalAnimator& AddCharacter(Node& node, float speed) {
  auto& character = node.Add<AnimalAnimator>();
  character.Agent = node.Add<PathAgent>();
  character.Agent->MaxSpeed = speed;
  character.HeadRoot = node.AddChild("HeadRoot", CharacterLooks::Get().HeadRoot);
  character._Outline = node.Add<Outline>();
  return character;
}

AnimalAnimator& AddStaff(Node& node, std::string_view model, float speed) {
  AnimalAnimator& staff = AddCharacter(node, speed);
  staff._Animator = Animate(node.AddChild("Model").Add<ModelRenderer>(model));
  return staff;
}

Node& AddCarriedBox(AnimalAnimator& staff) {
  return AddHeldProp(staff, "StaffBox");
}

Node& AddBroom(AnimalAnimator& staff) {
  return AddHeldProp(staff, "StaffBroom");
}

CarriedTray AddCarriedTray(AnimalAnimator& staff) {
  const auto& layout = CharacterLooks::Get().Tray;
  Node& tray = AddHeldProp(staff, "MealTray");
  // The scale applies to the food as well, as its nodes are children of the tray: at a scale of
  // 0.5, a drink placed at x = 0.2 ends up 0.1 from the tray's origin.
  tray.SetLocalScale(layout.Scale);
  // Each item is hidden on its own besides the tray, so activating the tray alone shows it empty.
  return {tray, AsProp(tray.AddChild("Drink", layout.Drink), "DrinkCup"),
          AsProp(tray.AddChild("Chips", layout.Chips), "Fries"),
          AsProp(tray.AddChild("Burger", layout.Burger), "Burger")};
}

std::vector<Handle<Node>> AddParcels(AnimalAnimator& courier) {
  Node& node = courier.GetNode();
  node.AddChild("Trailer").Add<ModelRenderer>("CourierTrailer");
  std::vector<Handle<Node>> parcels;
  for (const auto& [at, yaw] : CharacterLooks::Get().Parcels) {
    parcels.emplace_back(AsProp(node.AddChild("Parcel", at, Yaw(yaw)), "PackageBox"));
  }
  return parcels;
}

}  // namespace kelvaro
