#include "tools/gallery/Stage.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/backend/Snapshot.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/data/SaveStore.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "game/Layers.h"
#include "scenes/Setup.h"
#include "tests/support/store/NewStoreSave.h"

namespace kelvaro {
namespace {

void ShowScreens(bool show) {
  for (Canvas* canvas : World::Root().FindAll<Canvas>(Search::IncludeInactive)) {
    if (!canvas->InWorld) canvas->SetEnabled(show);
  }
}

/// How far from the subject the camera's way must be clear, and how wide: what the subject stands at is no matter,
/// but a wall or a shelf right before the lens fills the picture.
constexpr float SubjectRoom = 0.8f;
constexpr float LensRoom = 0.35f;
/// Room for the camera's near plane in front of a wall.
constexpr float NearMargin = 0.3f;

/// With `roomy`, nothing comes near the camera's line of sight; otherwise only no wall cuts it.
bool SeesFrom(Vec3 eye, Vec3 subject, bool roomy) {
  const Vec3 direction = glm::normalize(eye - subject);
  const float distance = glm::distance(eye, subject);
  if (!roomy) return !Physics::Raycast(subject, direction, distance + NearMargin, MaskOf(Layers::Wall));
  const LayerMask solid = MaskOf(Layers::Wall, Layers::Facility);
  return Physics::SweepSphere(subject + direction * SubjectRoom, LensRoom, direction, distance - SubjectRoom, solid)
      .empty();
}

}  // namespace

Vec3 ClearEye(std::initializer_list<Vec3> eyes, Vec3 subject) {
  for (const bool roomy : {true, false}) {
    for (const Vec3 eye : eyes) {
      if (SeesFrom(eye, subject, roomy)) return eye;
    }
  }
  return *eyes.begin();
}

bool Album::Wants(std::string_view name) const {
  return Wanted.empty() || std::ranges::any_of(Wanted, [&](const auto& start) { return name.starts_with(start); });
}

Stage::Stage(const Album& album, const StageOptions& options) : _album(album), _world({.DataPath = _data.Path()}) {
  for (const auto& file : options.DataFiles) std::filesystem::copy(file, _data.Path());
  if (!options.Save.empty()) {
    std::filesystem::create_directories(SaveStore::FilePath().parent_path());
    std::filesystem::copy(options.Save, SaveStore::FilePath());
  } else if (!options.Tutorial) {
    _data.Write(SaveStore::FilePath(), NewStoreSave);
  }
  Input::SetScreenSize(album.Size);
  SetUpGame({.Desktop = options.Desktop});
  _presenter.emplace();
  Scenes::Load(options.Scene);
  Play(2 * Time::FixedDelta);
}

void Stage::Play(float seconds) {
  for (long frames = std::lround(seconds / Time::FixedDelta); frames > 0; --frames) _world.Frame(Time::FixedDelta);
}

void Stage::Aim(Vec3 eye, Vec3 target, float fieldOfView) {
  if (Camera::Main != _ownCamera) _playersCamera = Camera::Main;
  if (!_ownCamera) _ownCamera = World::Root().AddChild("Gallery camera").Add<Camera>();
  _ownCamera->GetNode().SetPosition(eye);
  _ownCamera->GetNode().SetRotation(LookRotation(target - eye));
  _ownCamera->FieldOfView = fieldOfView;
  Camera::Main = _ownCamera;
  ShowScreens(false);
}

void Stage::LookAsPlayer() {
  if (_playersCamera) Camera::Main = _playersCamera;
  ShowScreens(true);
}

void Stage::Shoot(const std::string& name) {
  if (!_album.Wants(name)) return;
  Snapshot(_album.Size, [&] { _presenter->Draw(_album.Size); }).SavePng(_album.Folder / (name + ".png"));
  const DrawCounts counts = _presenter->Counts();
  fmt::print("{}.png  {} draw calls, {} triangles\n", name, counts.DrawCalls, counts.Triangles);
}

}  // namespace kelvaro
