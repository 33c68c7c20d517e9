/*
 * Builds models from short JSON texts and measures the meshes that result. Most tests load a text
 * with LoadModels and then fetch the model by name with Models::Find. Shapes are judged by size
 * and enclosed volume, inheritance by the colour, slot and joint of single vertices, and mistakes
 * by the field their message names. The last test builds the game's own models instead, in full
 * and coarsened.
 */
#include "tests/support/ModelsTest.h"

#include <fmt/format.h>

#include <algorithm>

namespace kelvaro {
namespace {

using ModelFormat = ModelsTest;
using ModelContent = WorldTest;

/// Comes out right only for a closed mesh whose triangles all face outwards.
float Volume(const Model& model) {
  // Adds up the signed volumes of the tetrahedra between the origin and each triangle, so a
  // triangle facing inwards subtracts. The corners are shifted because a missing face in a plane
  // through the origin would add nothing and go unnoticed. A closed mesh has the same volume
  // wherever it stands.
  float volume = 0;
  for (std::size_t i = 0; i < model.Indices.size(); i += 3) {
    const auto corner = [&](std::size_t k) { return model.Vertices[model.Indices[i + k]].Position + Vec3(1, 2, 3); };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

// The model must have at least one vertex, and the reference lasts no longer than the model.
const Vertex& VertexNear(const Model& model, Vec3 point) {
  return *std::ranges::min_element(model.Vertices, {},
                                   [&](const Vertex& v) { return glm::distance(v.Position, point); });
}

TEST_F(ModelFormat, ShapesAreClosedFaceOutwardsAndHaveTheirSize) {
  // Volumes follow from plain geometry. The four-sided cone has a square base with a diagonal of
  // 2, so an area of 2, and 2 * 3 / 3 = 2. The lathe is a cylinder of 6.28 less a hole of 0.79.
  // Two repeats, of 2 and of 3, make 6 boxes.
  const struct {
    const char* Part;
    Vec3 Size;
    float Volume;
  } cases[] = {
      {R"("box": [1, 2, 3], "turn": 90)", {3, 2, 1}, 6},
      {R"("box": [1, 1, 1], "round": 0.1)", {1, 1, 1}, 0.97f},
      {R"("box": [1, 1, 1], "taper": [0, 1])", {1, 1, 1}, 0.5f},
      {R"("box": [1, 1, 1], "at": [1, 0, 1], "mirror": "xz")", {3, 1, 3}, 4},
      {R"("box": [1, 1, 1], "repeat": [[2, 2, 0, 0], [3, 0, 2, 0]])", {3, 5, 1}, 6},
      {R"("box": [1, 1, 1], "at": [0, 0, 2], "ring": 4)", {5, 1, 5}, 4},
      {R"("cylinder": [1, 2], "round": 0.05)", {2, 2, 2}, 6.27f},
      {R"("cone": [1, 3], "sides": 4)", {2, 3, 2}, 2},
      {R"("sphere": [1, 2, 1])", {2, 4, 2}, 8.38f},
      {R"("sphere": 1, "half": true)", {2, 1, 2}, 2.09f},
      {R"("capsule": [1, 4])", {2, 4, 2}, 10.47f},
      {R"("torus": [2, 1])", {6, 2, 6}, 39.5f},
      {R"("torus": [2, 1], "arc": 180)", {6, 2, 3.1f}, 19.7f},
      {R"("lathe": [[1, 0], [1, 2], [0.5, 2], [0.5, 1]])", {2, 2, 2}, 5.5f},
      {R"("prism": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 1)", {2, 2, 1}, 3},
      {R"("rod": [[0, 0, 0], [0, 4, 0], [4, 4, 0]], "radius": 1)", {5, 5, 2}, 25.1f},
  };
  for (int i = 0; const auto& [part, size, volume] : cases) {
    // A new name for each case, because a name that is already loaded is refused.
    const std::string name = fmt::format("Case{}", i++);
    LoadModels(fmt::format(R"({{"{}": {{"parts": [{{{}}}]}}}})", name, part));
    const Model& model = *Models::Find(name);
    // Curved shapes are made of flat faces that cut inside the true surface, hence the leeway in
    // size and volume.
    EXPECT_LT(glm::distance(model.Box.Size(), size), 0.06f) << part;
    EXPECT_NEAR(Volume(model), volume, volume * 0.04f) << part;
  }
}

TEST_F(ModelFormat, PartsInheritPaintAndJointsThroughGroupsUsesAndMirrors) {
  LoadModels(R"({
    "Paw": {"parts": [{"box": [1, 1, 1], "color": "red", "mirror": "x"}]},
    "Animal": {"shadow": true, "joints": [{"name": "Body"}, {"name": "ArmL", "parent": "Body"}, {"name": "ArmR"}], "parts": [
      {"parts": [{"use": "Paw", "paint": {"red": "blue"}}], "at": [-5, 0, 0], "joint": "ArmL", "slot": 2, "mirror": "x"},
      {"box": [1, 1, 1], "at": [0, 5, 0], "color": "glass"}]},
    "Cousin": {"base": "Animal", "paint": {"blue": "#010203"}}})");
  const Model& cousin = *Models::Find("Cousin");

  const Vertex& left = VertexNear(cousin, {-5, 0, 0});
  // Paint is applied from the inside out: Paw is red, its use turns red into blue, and Cousin
  // turns blue into #010203.
  EXPECT_EQ(left.Colour, glm::u8vec4(1, 2, 3, 255));
  EXPECT_EQ(left.Slot, 2);
  for (const Vertex& vertex : cousin.Vertices) {
    // The glass box stands at a height of 5 and names no joint, so it goes to Body. The paws lie
    // at x = -5 and, mirrored, at x = 5, where ArmL has to become ArmR.
    const char* joint = vertex.Position.y > 1 ? "Body" : vertex.Position.x < 0 ? "ArmL" : "ArmR";
    EXPECT_EQ(cousin.Joints[vertex.Joint].Name, joint);
  }
  EXPECT_TRUE(cousin.Shadow);
  // Solid triangles come first in the index list. What is left after them is the glass box, with
  // 12 triangles.
  EXPECT_EQ(cousin.Indices.size() - cousin.SolidIndexCount, 12 * 3);
}

TEST_F(ModelFormat, AMistakeNamesItsFileAndField) {
  // Order matters for the last case, which needs the A of the first to be loaded already. In G
  // either count would pass alone, but together they ask for nearly a hundred million copies, so
  // the second is blamed.
  const std::pair<std::string, const char*> cases[] = {
      {R"("A": {"parts": [{"box": [1, 1, 1], "colour": "red"}]})", "A.parts[0].colour"},
      {R"("B": {"parts": [{"box": [1, 1, 1], "color": "#12345g"}]})", "B.parts[0].color"},
      {R"("C": {"parts": [{"use": "C2"}]}, "C2": {"base": "C"})", "C2.base: C would contain itself"},
      {R"("D": {"parts": [{"use": "Nothing"}]})", "D.parts[0].use"},
      {R"("E": {"joints": [{"name": "Body"}], "parts": [{"sphere": 1, "joint": "Tail"}]})", "E.parts[0].joint"},
      {R"("F": {"joints": [{"name": "Body", "parent": "Body"}], "parts": []})", "F.joints[0].parent"},
      {R"("G": {"parts": [{"sphere": 1, "repeat": [[9999, 1, 0, 0], [9999, 0, 1, 0]]}]})", "G.parts[0].repeat[1][0]"},
      {R"("H": {"parts": [{"rod": [[0, 0, 0], [0, 0, 0]], "radius": 1}]})", "H.parts[0].rod"},
      {R"("I": {"parts": [{"sphere": 1, "slot": 4}]})", "I.parts[0].slot"},
      {R"("A": {"parts": []})", "A: another file"},
  };
  for (const auto& mistake : cases) {
    const auto build = [&] {
      LoadModels("{" + mistake.first + "}");
      // Takes the letter after the opening quote, so the model at fault must come first and have a
      // name of one letter.
      Models::Find(mistake.first.substr(1, 1));
    };
    EXPECT_THAT(build,
                testing::ThrowsMessage<DataError>(testing::HasSubstr(std::string("test.json: ") + mistake.second)));
  }
}

TEST_F(ModelContent, EveryModelBuildsWithSoundVerticesNearAndFar) {
  Models::Load();
  // A single infinite or NaN component makes the whole dot product infinite or NaN, so one test
  // covers position and normal.
  const auto isSound = [](const Vertex& vertex) { return std::isfinite(glm::dot(vertex.Position, vertex.Normal)); };
  for (const std::string& name : Models::Names()) {
    const Model& model = *Models::Find(name);
    EXPECT_TRUE(std::ranges::all_of(model.Vertices, isSound)) << name;
    EXPECT_TRUE(std::ranges::all_of(Models::Coarsened(model, 0.03f).Vertices, isSound)) << name;
  }
}

}  // namespace
}  // namespace kelvaro
