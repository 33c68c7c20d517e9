// The shell of a room off the concourse: its floor's tiles, walls, ceiling, front and sign.
#pragma once

#include <string>

#include "scenes/mall/MallPlan.h"

namespace kelvaro {

inline constexpr float OpeningHeight = 3;
inline constexpr float FrontThickness = 0.3f;

/// `node` stands at the room's place. `name` is unique in the mall.
void BuildRoom(Node& node, const RoomPlan& room, const std::string& name, const std::string& sign);

/// The room's floor collider, as a direct child of `owner`, wherever that stands.
Node& AddRoomFloor(Node& owner, const RoomPlan& room);

}  // namespace kelvaro
