// Wires the bodies of customers and staff. Their behaviour is added on top.
#pragma once

#include <string_view>
#include <vector>

#include "game/Scripts/NPC/AnimalAnimator.h"

namespace kelvaro {

/// Registers "Prefabs/Customer/<model>" for each kind of customer, and checks the poses. Needs the models.
void RegisterCustomerModels();

/// Makes `node` a character that has no model yet: agent, `AnimalAnimator`, `HeadRoot` and outline.
AnimalAnimator& AddCharacter(Node& node, float speed);

/// The same, with a model. Each staff record has a model named like its title; the courier's is "Courier".
AnimalAnimator& AddStaff(Node& node, std::string_view model, float speed);

struct CarriedTray {
  Handle<Node> Tray;
  Handle<Node> Drink;
  Handle<Node> Chips;
  Handle<Node> Burger;
};

// The props of a character made by `AddStaff`. Each starts hidden.
Node& AddCarriedBox(AnimalAnimator& staff);
Node& AddBroom(AnimalAnimator& staff);
CarriedTray AddCarriedTray(AnimalAnimator& staff);
/// Each node is at the bottom of its box. They follow no joint: where a parcel lands never depends on being watched.
std::vector<Handle<Node>> AddParcels(AnimalAnimator& courier);

}  // namespace kelvaro
