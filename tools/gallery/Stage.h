// A fresh world with the real game in it, to play and take pictures of. One stands at a time.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Presenter.h"
#include "engine/graphics/Camera.h"
#include "game/SceneIndex.h"
#include "tests/support/TempFolder.h"

namespace kelvaro {

/// Where the pictures go, and which are wanted.
struct Album {
  std::filesystem::path Folder;
  Vec2i Size{1280, 720};
  /// The beginnings of names. Empty for every picture.
  std::vector<std::string> Wanted;

  bool Wants(std::string_view name) const;
};

struct StageOptions {
  int Scene = SceneIndex::Store;
  bool Desktop = false;
  /// Files to copy into the data folder before the start.
  std::vector<std::filesystem::path> DataFiles;
  /// The save to start from; empty for a new game.
  std::filesystem::path Save;
  /// A new game opens in the tutorial. Otherwise an empty save leads past it.
  bool Tutorial = false;
};

/// Of `eyes`, the first with nothing solid near its line of sight to `subject`, or else the first that no wall cuts,
/// or else the first: a camera set beside a character that wanders must not end up behind a wall, or inside one.
Vec3 ClearEye(std::initializer_list<Vec3> eyes, Vec3 subject);

class Stage {
 public:
  /// Leaves the scene loaded and started.
  explicit Stage(const Album& album, const StageOptions& options = {});

  void Play(float seconds);
  /// Looks through a camera of the stage's own, with nothing over the picture, until `LookAsPlayer`.
  void Aim(Vec3 eye, Vec3 target, float fieldOfView = 60);
  void LookAsPlayer();
  /// Writes `<name>.png`, and prints what it cost to draw.
  void Shoot(const std::string& name);

 private:
  const Album& _album;
  TempFolder _data;
  World _world;
  std::optional<Presenter> _presenter;
  Handle<Camera> _ownCamera;
  Handle<Camera> _playersCamera;
};

}  // namespace kelvaro
