#include "game/Scripts/UI/Main/ButtonInteraction.h"

#include "engine/ui/Button.h"

namespace kelvaro {

void ButtonInteraction::OnStart() {
  if (!TargetRectTransform) TargetRectTransform = GetNode().Get<RectTransform>();
  const Handle<Button> button = GetNode().Get<Button>();
  button->OnPointerDown.Add(this, [this] { ZoomTo(ZoomSize); });
  button->OnPointerUp.Add(this, [this] { ZoomTo(1); });
}

void ButtonInteraction::ZoomTo(float scale) {
  if (!IsZoom) return;
  _zoom.Kill();
  // Real time, so that buttons answer a press while the game is paused too.
  _zoom = Tweens::Scale(TargetRectTransform->GetNode(), scale, ZoomTime).InRealTime();
}

}  // namespace kelvaro
