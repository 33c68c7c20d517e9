// Turns the running store into one that has everything, for the tests and the tools. Nothing here costs gold.
#pragma once

#include <filesystem>
#include <optional>

#include "game/Scripts/Shop/ShopManager.h"

namespace kelvaro::FullStore {

/// In the world's space.
struct Spot {
  Vec3 Position;
  float Yaw = 0;
};

std::filesystem::path Folder();
/// Where the layout has facilities of that title in `shop`.
std::vector<Spot> SpotsFor(const std::string& title, const ShopManager& shop);
/// Whether nothing there would stop a player from placing it.
bool Fits(const std::string& title, const Spot& spot);
/// The first of its spots in `shop` where it fits on the grid: in the cell of the spot or, where that is blocked, in
/// one next to it.
std::optional<Spot> FreeSpot(const std::string& title, const ShopManager& shop);

/// A save of such a store, fully staffed and with about 100 customers.
std::filesystem::path SaveFile();

/// Opens every shop, escalator and changing room, discovers every kind of customer, and stands the layout's
/// facilities, stocked, with gold to spare. Plays the few frames that this takes.
void Build();
/// Hires the best candidate at every station.
void HireStaff();
/// Does the staff's work at a stroke: fills shelves, machines and trays, and clears tables and litter.
void Tend();
/// Sets the people count, and lets in at once whoever is missing.
void Admit(int people);

}  // namespace kelvaro::FullStore
