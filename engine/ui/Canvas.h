// The root of a tree of widgets, over the screen or standing in the world.
#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Rect.h"

namespace kelvaro {

/// Nothing is laid out until a touch or a picture needs it, so a canvas costs nothing in a frame without either.
/// A canvas below another one is a root of its own.
class Canvas : public Component {
 public:
  /// Always wholly visible. A wider or taller window adds room, which the anchors reach.
  static inline const Vec2 ReferenceSize{1920, 1080};

  /// Higher ones are drawn later and touched first.
  int SortOrder = 0;

  /// Centred on its node, and read by someone whom the node's forward axis points at. It takes no touches.
  bool InWorld = false;
  Vec2 WorldSize{400, 200};
  float UnitsPerMetre = 400;
  /// Reads properly from behind as well. Otherwise it is not drawn from there.
  bool BothSides = false;
  /// Nothing in the world hides it.
  bool ThroughWalls = false;
  /// In metres from the camera.
  float ViewDistance = 60;

  /// Makes `node` a canvas in the world.
  static Canvas& AddInWorld(Node& node, Vec2 size, float unitsPerMetre);

  /// The running canvases of one kind, from the back to the front.
  static std::vector<const Canvas*> OnScreen();
  static std::vector<const Canvas*> InTheWorld();

  static float PixelsPerUnit();
  /// From a screen canvas's units to window pixels.
  static Mat3 ToScreen();

  Vec2 Size() const;
  void Arrange() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Whether the canvas of the node's parent shows the node too.
inline bool IsOnParentCanvas(const Node& node) {
  return node.ActiveSelf() && !node.Get<Canvas>();
}

}  // namespace kelvaro
