/*
 * Decides whether a control can be used by hit-testing its own centre.
 */
#include "engine/ui/Control.h"

#include "engine/ui/HitTest.h"

namespace kelvaro {

bool Control::IsReachable() const {
  const Rect area = Area().ScreenRect();
  return Interactable && !area.IsEmpty() && ControlAt(area.Center()) == this;
}

}  // namespace kelvaro
