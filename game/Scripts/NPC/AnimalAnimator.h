// On every character, customer or staff: joins its path agent to the animator of its model.
#pragma once

#include "engine/graphics/Animator.h"
#include "engine/graphics/Outline.h"
#include "engine/navigation/PathAgent.h"

namespace kelvaro {

/// The values of "Animation_int" that the game sets itself. Instruments and game machines bring their own.
enum class Animation {
  None = 0,
  Ponder = 1,
  LookAround = 2,
  Wave = 3,
  Rest = 4,
  Take = 5,
  Operate = 6,
  Eat = 7,
  Sweep = 8,
};

enum class UpperBody { Free = 0, Carrying = 1, HoldingTool = 2 };

class AnimalAnimator : public Component {
 public:
  Handle<PathAgent> Agent;
  /// Null while there is no model, and until the first physics step after a new one is put in.
  Handle<Animator> _Animator;
  /// Where gold hints appear.
  Handle<Node> HeadRoot;
  Handle<Outline> _Outline;
  float naturalSpeed = 2;

  /// Call it whenever a new model is put in.
  void RefreshOutline();

  /// These reach a new model at once, and do nothing without one.
  void SetAnimation(Animation animation);
  void SetUpperBody(UpperBody upperBody);

 private:
  void FixedUpdate() override;
  void FindAnimator();
  void SetInteger(std::string_view parameter, int value);
  float WalkingSpeed() const;
};

}  // namespace kelvaro
