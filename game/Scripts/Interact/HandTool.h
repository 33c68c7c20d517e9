// A tool that aims with a ray of its own, and offers its three actions on the context buttons.
#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "game/Scripts/Interact/HandItem.h"

namespace kelvaro {

class HandTool : public HandItem {
 public:
  static constexpr float UsualDistance = 5;

  float Distance = UsualDistance;
  LayerMask _LayerMask = AllLayers;
  /// An empty picture hides its button.
  Sprite InteractSprite_1;
  Sprite InteractSprite_2;
  Sprite InteractSprite_3;
  EventList<> InteractEvent_1;
  EventList<> InteractEvent_2;
  EventList<> InteractEvent_3;

  void OnInit(InteractPlayer& player) override;
  /// Every way of ending the tool comes through here.
  void OnRemoveHand() override;

 protected:
  using Aim = std::optional<RayHit>;

  template <class T>
  static T* Aimed(const Aim& aim) {
    return aim ? aim->Get<T>() : nullptr;
  }

  /// Makes `aimed` the one fixture that `outlined` holds and that is outlined.
  template <class Fixture>
  static void MoveOutline(Handle<Fixture>& outlined, Fixture* aimed) {
    if (outlined && outlined != aimed) outlined->_Outline->SetEnabled(false);
    outlined = aimed;
    if (aimed) aimed->_Outline->SetEnabled(true);
  }

  Aim CastRay() const { return Physics::Raycast(Position(), GetNode().Forward(), Distance, _LayerMask); }
  virtual void ShowButtons();
  /// Moves the highlights to what the ray rests on: every frame, and with nothing when the tool ends.
  virtual void Follow(const Aim& aim) = 0;

 private:
  void Update() override { Follow(CastRay()); }
};

}  // namespace kelvaro
