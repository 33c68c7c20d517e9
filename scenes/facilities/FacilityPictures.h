// The pictures on the context buttons that facilities offer.
#pragma once

#include "engine/graphics/Sprite.h"

namespace kelvaro::FacilityPictures {

inline const Sprite Dismantle = Sprite::Emoji("🔨");
inline const Sprite Unload = Sprite::Emoji("📦");
inline const Sprite TakePlate = Sprite::Emoji("🍽");
inline const Sprite ClearTable = Sprite::Emoji("🧽");
inline const Sprite Hire = Sprite::Emoji("📋");
inline const Sprite Unlock = Sprite::Emoji("🔑");

}  // namespace kelvaro::FacilityPictures
