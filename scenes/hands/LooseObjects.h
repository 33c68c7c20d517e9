// The templates of what lies about the store for the player to pick up: package boxes and litter.
#pragma once

#include <vector>

#include "engine/core/Templates.h"

namespace kelvaro {

/// A package box stands on its origin.
inline const Vec3 PackageBoxSize{0.5f, 0.36f, 0.4f};

/// Registers "Prefabs/PackageBox" and "Prefabs/Rubbish/<name>".
void RegisterLooseObjects();
/// One for each kind of litter.
std::vector<Template> LitterTemplates();

/// A canvas on the white label of a package box, on its front (yaw 0) or its back (yaw 180).
Node& AddBoxLabel(Node& box, float yaw);

}  // namespace kelvaro
