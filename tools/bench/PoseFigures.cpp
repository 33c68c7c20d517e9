// What it costs to pose a walking character that is seen, and to keep a crowd that is not.
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/graphics/Animator.h"
#include "tools/bench/Bench.h"

namespace kelvaro::bench {

// Times 999 animated characters twice, first only updated and then also prepared for drawing. The
// second figure includes the first, so their difference is roughly what being seen adds.
void PoseFigures() {
  constexpr int Crowd = 999;
  constexpr float Speed = 3;
  World world;
  Models::Load();
  for (int i = 0; i < Crowd; ++i) {
    Node& node = Scenes::Root().AddChild("Character");
    node.Add<Animator>("Animal", &node.Add<ModelRenderer>("Rabbit")).AddFollower("Hand", "Grip");
  }
  const auto animators = Scenes::Root().FindAll<Animator>();
  const auto renderers = Scenes::Root().FindAll<ModelRenderer>();

  const auto unseen = [&] {
    for (Animator* animator : animators) animator->SetFloat("Speed_f", Speed);
    // Advances the world without any call to BeforeDraw, which is what makes the characters unseen
    // here.
    world.Frame(Time::FixedDelta);
  };
  Report("pose_999_unseen_ms", Median(Sample(50, unseen)));

  const auto seen = [&] {
    unseen();
    for (ModelRenderer* renderer : renderers) {
      // Moves each character at the speed its animator is given: after 2 seconds it is 3 * 2 = 6
      // forward.
      renderer->GetNode().SetLocalPosition(WorldForward * Speed * static_cast<float>(Time::Now()));
      renderer->BeforeDraw();
    }
  };
  Report("pose_999_seen_ms", Median(Sample(50, seen)));
}

}  // namespace kelvaro::bench
