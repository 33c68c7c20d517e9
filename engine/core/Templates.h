// Object templates: functions that wire a node, known by a resource path such as "Prefabs/PackageBox".
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/World.h"

namespace kelvaro {

/// Wires a node that is not yet in the scene.
using Builder = std::function<void(Node&)>;

/// A reference to a template by its resource path. False when the path is empty or unknown.
struct Template {
  std::string Path;

  explicit operator bool() const;
};

class Templates : public System {
 public:
  static void Register(std::string path, Builder build);

  /// Wires a copy outside the scene, where nothing of it runs; null when there is no such template.
  static std::unique_ptr<Node> Build(const Template& source);
  /// Wires each template once, so that what one lacks stops the start.
  static void BuildAll();

 private:
  friend struct Template;

  std::map<std::string, Builder, std::less<>> _builders;
};

/// A copy of `source` as the last child of `parent`; null when there is no such template.
Node* Instantiate(const Template& source, Node& parent);
/// The same, standing at a world position and rotation before any of its callbacks run.
Node* Instantiate(const Template& source, Node& parent, Vec3 position, Quat rotation);

/// The component `T` on the root of a new copy.
template <class T, class... Pose>
T* Instantiate(const Template& source, Node& parent, Pose... pose) {
  const Node* copy = Instantiate(source, parent, pose...);
  return copy ? copy->Get<T>() : nullptr;
}

}  // namespace kelvaro
