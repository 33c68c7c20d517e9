// The scenes, known by index and by name. One is active at a time.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Templates.h"

namespace kelvaro {

class Scenes : public System {
 public:
  static void Register(int index, std::string name, Builder build);

  /// Replaces the active scene at the end of the frame. An unknown scene is logged and changes nothing.
  static void Load(int index);
  static void Load(std::string_view name);

  /// Wires each scene once, outside the world, so that what one lacks stops the start.
  static void BuildAll();

  /// -1 before the first load.
  static int ActiveIndex() { return Get()._activeIndex; }
  static std::string ActiveName();
  /// The active scene's root; an empty one before the first load.
  static Node& Root();

  static void KeepAcrossLoads(Node& node) { node.SetParent(World::Root()); }

 private:
  friend class World;

  struct Entry {
    std::string Name;
    Builder Build;
  };

  static Scenes& Get() { return World::Use<Scenes>(); }
  void FinishPendingLoad();

  std::map<int, Entry> _scenes;
  std::optional<int> _pending;
  int _activeIndex = -1;
  Handle<Node> _root;
};

}  // namespace kelvaro
