/*
 * Builds what surrounds the shops: railings, the floors of other storeys, scenery, props and the
 * mall's name. Railings and landings are each gathered into one chunk, while every piece of
 * scenery has a chunk of its own and props use a ModelRenderer instead. Colliders are added
 * separately from the drawing, so a shape can be seen without being solid.
 */
#include <algorithm>

#include "engine/graphics/ModelRenderer.h"
#include "game/Layers.h"
#include "scenes/mall/Chunk.h"
#include "scenes/mall/Fittings.h"
#include "scenes/mall/Parts.h"

namespace kelvaro {
namespace {

constexpr float DaylightGlow = 0.55f;
constexpr float TitleSize = 0.68f;

constexpr float RailHeight = 0.95f;
constexpr float KerbHeight = 0.12f;
constexpr float PostSpacing = 2;
const Color HandrailColour{0.87f, 0.64f, 0.38f, 1};
const Color PostColour{1};
const Color GlassFoot{0.45f, 0.85f, 0.9f, 0.42f};
const Color GlassTop{0.85f, 0.97f, 1, 0.16f};

/// The box of a run along x or z, `radius` to every side of it.
Bounds AroundRun(Vec3 from, Vec3 to, float radius, float bottom, float top) {
  // Taking the least and greatest makes the direction of the run irrelevant. From x = 0 to 4 with
  // a radius of 0.07, the box spans -0.07 to 4.07.
  return {glm::min(from, to) + Vec3(-radius, bottom, -radius), glm::max(from, to) + Vec3(radius, top, radius)};
}

void PaintRailing(Chunk& chunk, Vec3 from, Vec3 to) {
  chunk.AddBox(AroundRun(from, to, 0.05f, RailHeight - 0.06f, RailHeight), HandrailColour);
  chunk.AddBox(AroundRun(from, to, 0.07f, 0, KerbHeight), PostColour);
  // The spacing is stretched to fit whole bays: a run of 5 gives 3 bays and 4 posts, 1.67 apart.
  // At least one bay keeps the division below from being by zero.
  const int bays = std::max(1, static_cast<int>(std::lround(glm::distance(from, to) / PostSpacing)));
  for (int post = 0; post <= bays; ++post) {
    const Vec3 at = glm::mix(from, to, static_cast<float>(post) / static_cast<float>(bays));
    chunk.AddBox(AroundRun(at, at, 0.03f, KerbHeight, RailHeight - 0.06f), PostColour);
  }
  const Vec3 lift = WorldUp * KerbHeight;
  // 0.69 high, so the glass ends at 0.81, short of the handrail's underside at 0.89.
  const float pane = RailHeight - KerbHeight - 0.14f;
  chunk.AddUpright(from + lift, to + lift, pane, GlassFoot, GlassTop);
  // The same pane with its ends swapped, which faces the other way, so that the glass shows from
  // both sides.
  chunk.AddUpright(to + lift, from + lift, pane, GlassFoot, GlassTop);
}

void BuildRailings(Node& parent, const MallPlan& plan) {
  Node& node = parent.AddChild("Railings");
  for (const auto& [from, to] : plan.Railings) AddSolid(node, Layers::Wall, AroundRun(from, to, 0.07f, 0, RailHeight));
  Chunk::Show(node, "Railings", [&](Chunk& chunk) {
    chunk.Glow = DaylightGlow;
    for (const auto& [from, to] : plan.Railings) PaintRailing(chunk, from, to);
  });
}

void BuildLandings(Node& parent, const MallPlan& plan) {
  Node& node = parent.AddChild("Landings");
  // Every landing gets a floor collider, even one without a tile pattern, whose floor a model
  // shows.
  for (const LandingPlan& landing : plan.Landings) AddFloor(node, landing.Area, landing.Height);
  Chunk::Show(node, "Landings", [&](Chunk& chunk) {
    for (const LandingPlan& landing : plan.Landings) {
      if (landing.Floor)
        chunk.AddTiles(landing.Area, landing.Height, *landing.Floor, [](Color own, Vec3) { return own; });
    }
  });
}

void AddPropSolid(Node& node, const PropPlan& prop) {
  // The box is centred half its height up, so that it stands on the prop's origin: a height of 2
  // puts the centre at 1.
  if (prop.Solid) AddSolid(node, Layers::Wall, Bounds::Around(WorldUp * (prop.Solid->y / 2), *prop.Solid));
}

}  // namespace

void BuildScenery(Node& parent, const MallPlan& plan) {
  BuildRailings(parent, plan);
  BuildLandings(parent, plan);
  for (const PropPlan& prop : plan.Scenery) {
    Node& node = prop.Place.AddTo(parent, prop.Shape->Name);
    AddPropSolid(node, prop);
    Chunk::Show(node, prop.Shape->Name, [&](Chunk& chunk) {
      chunk.Glow = DaylightGlow;
      chunk.AddModel(*prop.Shape);
    });
  }
  for (const PropPlan& prop : plan.Props) {
    Node& node = prop.Place.AddTo(parent, prop.Shape->Name);
    AddPropSolid(node, prop);
    node.Add<ModelRenderer>(*prop.Shape);
  }
  AddLettering(parent, plan.Title, Localization::Get("Mall.Name"), TitleSize, Color(1));
}

}  // namespace kelvaro
