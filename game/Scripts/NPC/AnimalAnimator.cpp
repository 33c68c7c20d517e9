/*
 * Feeds the path agent's speed to the model's animator on each physics step, and sets its poses on
 * request, looking the animator up whenever the handle is null.
 */
#include "game/Scripts/NPC/AnimalAnimator.h"

namespace kelvaro {

namespace {

constexpr float SlowestWalk = 0.1f;

}  // namespace

void AnimalAnimator::RefreshOutline() {
  _Outline->SetRenderers(GetNode().FindAll<ModelRenderer>());
}

void AnimalAnimator::SetAnimation(Animation animation) {
  SetInteger("Animation_int", static_cast<int>(animation));
}

void AnimalAnimator::SetUpperBody(UpperBody upperBody) {
  SetInteger("UpperBody", static_cast<int>(upperBody));
}

void AnimalAnimator::FixedUpdate() {
  // The step that finds the animator sets no speed; the next one does.
  if (!_Animator) return FindAnimator();
  _Animator->SetFloat("Speed_f", WalkingSpeed());
}

void AnimalAnimator::FindAnimator() {
  _Animator = GetNode().Find<Animator>();
}

void AnimalAnimator::SetInteger(std::string_view parameter, int value) {
  // Without this search, a pose set before the next physics step would be lost.
  if (!_Animator) FindAnimator();
  if (_Animator) _Animator->SetInteger(parameter, value);
}

float AnimalAnimator::WalkingSpeed() const {
  if (Agent->ReachedEndOfPath()) return 0;
  const float speed = glm::length(Agent->DesiredVelocity());
  // 0.05 counts as standing still, while 0.1 is passed on.
  return speed < SlowestWalk ? 0 : speed;
}

}  // namespace kelvaro
