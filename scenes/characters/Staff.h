// The templates of the staff who can be hired, and the courier, tuned by the content's staff.json.
#pragma once

#include "game/Scripts/NPC/Courier/Courier.h"

namespace kelvaro {

/// Registers "Prefabs/Staff/<job>_<grade>". Needs the texts and the models. Throws `DataError`.
void RegisterStaffTemplates(int shopCount);

/// Stands the courier at its waiting point in the mall, which must be in `scene` already.
Courier& BuildCourier(Node& scene);

}  // namespace kelvaro
