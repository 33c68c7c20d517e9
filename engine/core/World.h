// The one running world: its node tree, its systems and its frame. It runs the same with or without a window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Node.h"

namespace kelvaro {

/// A part of the engine with state of its own. `World::Use` makes it on first use; it outlives every node.
class System {
 public:
  virtual ~System() = default;

  /// First in a frame: input.
  virtual void BeginFrame() {}
  /// Every physics step, after the components' `FixedUpdate` and before the routines that wait for it.
  virtual void Step() {}
  /// Last in a frame, just before drawing.
  virtual void EndFrame() {}
};

/// Carries work from any thread to the main one. A worker may keep it after the world has gone.
class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  void RunPosted();

 private:
  std::mutex _lock;
  std::vector<std::function<void()>> _posted;
};

struct WorldOptions {
  std::uint64_t Seed = 1;
  /// The persistent data directory.
  std::filesystem::path DataPath;
  /// Unix time in seconds. Left empty, it is the system's clock.
  std::function<double()> WallClock;
};

class World {
 public:
  explicit World(WorldOptions options = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& Current() { return *_current; }
  static const WorldOptions& Options() { return _current->_options; }
  static const std::shared_ptr<MainThreadQueue>& MainThread() { return _current->_mainThread; }
  /// The parent of the scene and of the nodes that outlive it.
  static Node& Root() { return _current->_root; }

  template <std::derived_from<System> T>
  static T& Use() {
    static const std::size_t Index = NewSystemIndex();
    World& world = Current();
    if (Index >= world._systemAt.size() || !world._systemAt[Index]) world.Install(Index, std::make_unique<T>());
    return static_cast<T&>(*world._systemAt[Index]);
  }

  /// Plays one frame that took `realSeconds`.
  void Frame(float realSeconds);

 private:
  friend class Component;
  friend class Node;

  static std::size_t NewSystemIndex();
  void Install(std::size_t index, std::unique_ptr<System> system);
  void EachSystem(void (System::*phase)());
  void StartComponents();
  void EachComponent(std::vector<Handle<Component>>& list, void (Component::*callback)(), bool Component::*wanted);
  void PhysicsStep();

  static inline World* _current = nullptr;

  WorldOptions _options;
  std::shared_ptr<MainThreadQueue> _mainThread = std::make_shared<MainThreadQueue>();
  std::vector<std::unique_ptr<System>> _systems;
  std::vector<System*> _systemAt;
  Node _root{"World"};
  std::vector<std::unique_ptr<Node>> _destroyed;
  std::vector<Handle<Component>> _unstarted;
  std::vector<Handle<Component>> _updating;
  std::vector<Handle<Component>> _stepping;
};

}  // namespace kelvaro
