/*
 * Gives each object a slot and a generation, the pair that handles compare to tell whether it
 * still lives. For example, the first object gets slot 0, generation 1; retiring it raises the
 * slot to 2, so old handles read null and the next object there gets generation 2.
 */
#include "engine/core/Handle.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Log.h"

namespace kelvaro {

std::vector<std::uint32_t> detail::Generations;

namespace {
std::vector<std::uint32_t> FreeSlots;
}

void detail::ThrowNullHandle(const std::type_info& type) {
  throw std::logic_error(fmt::format("a null handle to {} was used", Log::TypeName(type)));
}

Object::Object() {
  if (FreeSlots.empty()) {
    FreeSlots.push_back(static_cast<std::uint32_t>(detail::Generations.size()));
    detail::Generations.push_back(1);
  }
  _identity = {FreeSlots.back(), detail::Generations[FreeSlots.back()]};
  FreeSlots.pop_back();
}

Object::~Object() {
  Retire();
}

// Runs again from the destructor after `Node::Destroy`, so a second call must do nothing.
void Object::Retire() {
  if (IsDestroyed()) return;
  // A slot whose generations have run out is left unused for good.
  if (++detail::Generations[_identity.Slot] != 0) FreeSlots.push_back(_identity.Slot);
  _identity = {};
}

}  // namespace kelvaro
