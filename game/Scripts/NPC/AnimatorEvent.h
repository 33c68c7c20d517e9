// Marks a character's model. It has no behaviour.
#pragma once

#include "engine/core/Component.h"

namespace kelvaro {

class AnimatorEvent : public Component {};

}  // namespace kelvaro
