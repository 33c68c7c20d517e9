/*
 * Keeps scene builders by index and swaps the active scene late in a frame. Load only notes the
 * index; World::Frame then calls FinishPendingLoad, which makes the swap. Of several loads before
 * that, the last wins.
 */
#include "engine/core/Scenes.h"

#include "engine/core/Log.h"

namespace kelvaro {

void Scenes::Register(int index, std::string name, Builder build) {
  Get()._scenes[index] = {std::move(name), std::move(build)};
}

void Scenes::Load(int index) {
  if (!Get()._scenes.contains(index)) return Log::Error("There is no scene {}", index);
  Get()._pending = index;
}

void Scenes::Load(std::string_view name) {
  for (const auto& [index, scene] : Get()._scenes) {
    if (scene.Name == name) return Load(index);
  }
  Log::Error("There is no scene named \"{}\"", name);
}

void Scenes::BuildAll() {
  for (const auto& [index, scene] : Get()._scenes) {
    Node trial(scene.Name);
    scene.Build(trial);
  }
}

std::string Scenes::ActiveName() {
  return ActiveIndex() < 0 ? "" : Get()._scenes.at(ActiveIndex()).Name;
}

Node& Scenes::Root() {
  if (!Get()._root) Get()._root = World::Root().AddChild("Scene");
  return *Get()._root;
}

void Scenes::FinishPendingLoad() {
  if (!_pending) return;
  // Emptied before the builder runs, so a Load made while building waits for the next frame.
  _activeIndex = *std::exchange(_pending, std::nullopt);
  if (_root) _root->Destroy();

  const Entry& scene = _scenes.at(_activeIndex);
  auto root = std::make_unique<Node>(scene.Name);
  // Set before building, so Root() called by the builder already gives the new scene.
  _root = *root;
  scene.Build(*root);
  World::Root().Adopt(std::move(root));
}

}  // namespace kelvaro
