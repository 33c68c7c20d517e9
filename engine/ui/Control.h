// The base of every widget that answers to a finger.
#pragma once

#include "engine/ui/RectTransform.h"

namespace kelvaro {

/// It shares a node with its rectangle, and follows one finger at a time. Positions are window pixels.
class Control : public Component {
 public:
  /// While false it still catches touches, but does nothing with them.
  bool Interactable = true;

  RectTransform& Area() const { return *Handle(GetNode().Get<RectTransform>()); }
  /// Whether a touch on its centre would reach it now: shown, not covered, not locked.
  bool IsReachable() const;
  /// Brings its moving parts in line with its state, just before they are placed.
  virtual void ArrangeParts(Vec2 /*size*/) {}

 protected:
  friend class Pointers;

  virtual void Press(Vec2 /*position*/) {}
  virtual void Drag(Vec2 /*from*/, Vec2 /*to*/) {}
  /// The end of every press, also of one that was cut short.
  virtual void Release() {}
  /// After `Release`, if the finger was lifted over the control.
  virtual void Click() {}
  /// Otherwise a scroll view round it takes over a finger that wanders.
  virtual bool KeepsDrag() const { return false; }
};

}  // namespace kelvaro
