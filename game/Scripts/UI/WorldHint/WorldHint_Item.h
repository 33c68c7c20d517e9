// One floating hint: it rises for about a second with its forward axis on the camera, and fades.
#pragma once

#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace kelvaro {

class WorldHint_Item : public Component {
 public:
  Handle<Label> Text;
  Handle<CanvasGroup> _CanvasGroup;
  /// Empty while the hint is idle.
  Handle<Node> CameraTransform;

  void LoadInfo(const std::string& info);
  void Close();

 private:
  void Update() override;
  void FaceCamera();
  void Hide();

  Tween _fade;
};

}  // namespace kelvaro
