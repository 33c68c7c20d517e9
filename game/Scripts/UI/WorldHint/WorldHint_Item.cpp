/*
 * Shows a text in the store, then lifts and fades it frame by frame. Loading starts a fade-in
 * tween, and once that has ended the update lowers the opacity itself until the hint hides.
 */
#include "game/Scripts/UI/WorldHint/WorldHint_Item.h"

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/WidgetTweens.h"
#include "game/Scripts/Manager/AudioManager.h"

namespace kelvaro {
namespace {

constexpr float FadeTime = 0.1f;
constexpr float RiseSpeed = 0.5f;

}  // namespace

void WorldHint_Item::LoadInfo(const std::string& info) {
  _CanvasGroup->Alpha = 0;
  Text->Text = info;
  CameraTransform = Camera::Main->GetNode();
  FaceCamera();
  _fade = Fade(*_CanvasGroup, 1, FadeTime);
  AudioManager::Instance->PlayOneShot("AddGold");
}

void WorldHint_Item::Close() {
  // Ends a fade-in that is still running, so that two tweens do not write the opacity at once.
  _fade.Kill();
  _fade = Fade(*_CanvasGroup, 0, FadeTime).OnComplete({this, &WorldHint_Item::Hide});
}

void WorldHint_Item::Update() {
  // An empty camera handle marks the hint as idle; `Hide` clears it and `LoadInfo` sets it again.
  if (!CameraTransform) return;
  FaceCamera();
  GetNode().SetPosition(Position() + WorldUp * (RiseSpeed * Time::Delta()));

  // While the hint fades in, the tween owns its opacity.
  if (_fade.IsPlaying()) return;
  // One unit of opacity goes per second, so a full hint lasts about 1 s after its 0.1 s fade-in
  // and rises roughly 0.55 units in all.
  _CanvasGroup->Alpha -= Time::Delta();
  if (_CanvasGroup->Alpha <= 0) Hide();
}

void WorldHint_Item::FaceCamera() {
  GetNode().SetRotation(LookRotation(CameraTransform->Position() - Position()));
}

void WorldHint_Item::Hide() {
  CameraTransform = nullptr;
  SetActive(false);
}

}  // namespace kelvaro
