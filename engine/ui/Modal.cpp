/*
 * Keeps one count of enabled modals in the world; each enable must be paired with one disable.
 */
#include "engine/ui/Modal.h"

#include "engine/core/World.h"

namespace kelvaro {

namespace {

struct RunningModals : System {
  int Count = 0;
};

}  // namespace

bool Modal::IsAnyUp() {
  return World::Use<RunningModals>().Count > 0;
}

void Modal::OnEnable() {
  ++World::Use<RunningModals>().Count;
}

void Modal::OnDisable() {
  --World::Use<RunningModals>().Count;
}

}  // namespace kelvaro
