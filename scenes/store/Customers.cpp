/*
 * Reads the customers' tuning, registers the template that turns a node into a customer, and adds
 * the manager that holds that template, the escalators and the kinds a new game knows. The tuning
 * can only be read after the catalogue, since each kind is looked up there.
 */
#include "scenes/store/Customers.h"

#include "engine/navigation/PathAgent.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/NPC/Client/ClientCharacter.h"
#include "game/catalogue/Character/CharacterItem.h"
#include "scenes/characters/Characters.h"
#include "scenes/hands/LooseObjects.h"

namespace kelvaro {
namespace {

const std::string ResourceName = "Client";
const Template CustomerTemplate{"Prefabs/" + ResourceName};
/// As tall as a customer who stands up there.
constexpr float StandingRoomHeight = 1.2f;

/// Floor that shoves keep boxes off, once the customer has moved it to where it will stand up and shown it.
Node& AddStandingRoom(Node& customer, float radius) {
  Node& room = customer.AddChild("StandingRoom");
  room.Layer = Layers::StandingRoom;
  // The box is centred half its height up, at 0.6, so that it reaches from the floor to 1.2. An
  // agent with a radius of 0.3 gets a box 0.6 wide and deep.
  room.Add<BoxCollider>(Vec3(2 * radius, StandingRoomHeight, 2 * radius), WorldUp * StandingRoomHeight / 2.0f);
  room.SetActive(false);
  return room;
}

}  // namespace

CustomerTuning CustomerTuning::Read(const Json& json, const CatalogueLibrary& catalogue) {
  CustomerTuning tuning{.WalkSpeed = json["WalkSpeed"].Between(0.5f, 10.0f)};
  for (const Json& title : json["UnlockNames"].Items()) {
    tuning.UnlockNames.push_back(title.As<std::string>());
    if (!catalogue.Find<CharacterItem>(tuning.UnlockNames.back())) title.Fail("names no kind of customer");
  }
  // An empty list is refused, so that a new game has at least one kind to start with.
  if (tuning.UnlockNames.empty()) json["UnlockNames"].Fail("is empty");
  return tuning;
}

void RegisterCustomerTemplates(const CustomerTuning& tuning) {
  RegisterCustomerModels();
  // The speed is copied into the closure, since the tuning may be gone when a customer is built.
  Templates::Register(CustomerTemplate.Path, [speed = tuning.WalkSpeed](Node& node) {
    auto& customer = node.Add<ClientCharacter>();
    customer.ResourceName = ResourceName;
    customer._AnimalAnimator = AddCharacter(node, speed);
    // AddCharacter must come first: the width of the standing room is taken from its agent.
    customer.StandingRoom = AddStandingRoom(node, customer._AnimalAnimator->Agent->Radius);
  });
}

void BuildCustomerTraffic(Node& scene, const CustomerTuning& tuning, std::vector<Handle<Escalator>> escalators) {
  auto& traffic = scene.AddChild("Traffic").Add<ClientManager>();
  traffic.Escalators = std::move(escalators);
  traffic.SaveObjectRoot = scene.AddChild("Customers");
  traffic.UnlockNames = tuning.UnlockNames;
  traffic.ClientPrefab = CustomerTemplate;
  traffic.RubbishsPrefab = LitterTemplates();
  traffic.MaxPeopleLocalizedString = {"Traffic.Full"};
  traffic.SubPeopleLocalizedString = {"Traffic.CustomerLost"};
}

}  // namespace kelvaro
