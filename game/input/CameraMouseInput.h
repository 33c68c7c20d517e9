// Feeds the camera from the touch pad, or from the mouse.
#pragma once

#include <string>

#include "engine/physics/Walker.h"
#include "engine/ui/TouchPad.h"

namespace kelvaro {

class CameraMouseInput : public CameraInput {
 public:
  /// The range of `TouchPadSpeed`.
  static constexpr float SlowestLook = 0.01f;
  static constexpr float UsualLook = 0.1f;
  static constexpr float FastestLook = 1;

  bool IsMobile = false;
  Handle<TouchPad> _TouchPad;
  /// The look sensitivity. The mouse follows it in proportion, so one setting serves both.
  float TouchPadSpeed = UsualLook;
  std::string mouseHorizontalAxis = "Mouse X";
  std::string mouseVerticalAxis = "Mouse Y";
  bool invertHorizontalInput = false;
  bool invertVerticalInput = false;
  float mouseInputMultiplier = 0.01f;

  float GetHorizontalCameraInput() override;
  float GetVerticalCameraInput() override;
  Vec2 GetCameraInput() { return {GetHorizontalCameraInput(), GetVerticalCameraInput()}; }

 private:
  void OnStart() override;
  float MouseRate(std::string_view axis, bool inverted) const;
};

}  // namespace kelvaro
