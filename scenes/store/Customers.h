// The customers' side of the store scene: their template and the manager of their traffic.
#pragma once

#include <string>
#include <vector>

#include "engine/data/CatalogueLibrary.h"
#include "engine/data/Json.h"
#include "game/Scripts/Shop/Escalator.h"

namespace kelvaro {

struct CustomerTuning {
  /// The kinds that a new game knows.
  std::vector<std::string> UnlockNames;
  float WalkSpeed = 0;

  static CustomerTuning Read(const Json& json, const CatalogueLibrary& catalogue);
};

/// Registers "Prefabs/Client", and the model of each kind.
void RegisterCustomerTemplates(const CustomerTuning& tuning);
void BuildCustomerTraffic(Node& scene, const CustomerTuning& tuning, std::vector<Handle<Escalator>> escalators);

}  // namespace kelvaro
