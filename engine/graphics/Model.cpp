/*
 * Keeps a world's palette, model records and built meshes, and builds a mesh when it is first
 * looked up. `Load` must run before names from the content can be found. Models built from records
 * and models made in code both pass through `Add`, which completes and stores them. `Coarsened`
 * returns a separate model that is not stored.
 */
#include "engine/graphics/Model.h"

#include <algorithm>

#include "engine/core/Templates.h"
#include "engine/data/ContentFiles.h"
#include "engine/graphics/HexColor.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/modelling/ModelBuilder.h"

namespace kelvaro {

int Model::FindJoint(std::string_view name) const {
  const auto joint = std::ranges::find(Joints, name, &Joint::Name);
  return joint == Joints.end() ? -1 : static_cast<int>(joint - Joints.begin());
}

void Model::Complete() {
  if (Vertices.empty()) return;
  Box = {Vertices[0].Position, Vertices[0].Position};
  // Starts the wrong way round, so that a slot's first vertex sets both ends. A slot without
  // vertices keeps its lowest above its highest.
  SlotHeights.fill({std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()});
  for (const Vertex& vertex : Vertices) {
    Box.Include(vertex.Position);
    Vec2& heights = SlotHeights.at(vertex.Slot);
    heights = {std::min(heights.x, vertex.Position.y), std::max(heights.y, vertex.Position.y)};
  }

  std::vector<std::uint32_t> solid;
  std::vector<std::uint32_t> seeThrough;
  const auto isSolid = [&](std::uint32_t index) { return Vertices[index].Colour.a == 255; };
  for (auto corner = Indices.begin(); corner != Indices.end(); corner += 3) {
    // One corner with an alpha below 255 makes the whole triangle see-through. If the second of
    // three is, the order becomes first, third, second, and `SolidIndexCount` is 6.
    auto& list = std::all_of(corner, corner + 3, isSolid) ? solid : seeThrough;
    list.insert(list.end(), corner, corner + 3);
  }
  SolidIndexCount = solid.size();
  Indices = std::move(solid);
  Indices.insert(Indices.end(), seeThrough.begin(), seeThrough.end());
}

void Models::Load() {
  Models& self = Get();
  for (const auto& [name, colour] : ContentFiles::Read("palette.json").Members()) {
    self._palette[name] = ReadColor(colour);
  }
  for (const Json& file : ContentFiles::ReadAll("models")) {
    for (const auto& [name, record] : file.Members()) {
      if (!self._records.emplace(name, record).second) record.Fail("another file has a model of this name");
      self._names.push_back(name);
      // Holds a copy of the name, not the model, so the mesh is built only when the template is
      // used.
      Templates::Register("Models/" + name, [model = name](Node& node) { node.Add<ModelRenderer>(model); });
    }
  }
}

void Models::BuildAll() {
  // Called for its side effect: `Find` builds and stores what is not built yet.
  for (const std::string& name : Names()) Find(name);
}

const std::vector<std::string>& Models::Names() {
  return Get()._names;
}

const Model* Models::Find(std::string_view name) {
  Models& self = Get();
  if (const auto built = self._byName.find(name); built != self._byName.end()) return built->second;
  return self._records.contains(name) ? &Add(BuildModel(std::string(name), self._records, 0)) : nullptr;
}

const Model& Models::Read(const Json& name) {
  const Model* model = Find(name.As<std::string>());
  if (!model) name.Fail("there is no model named {}", name.As<std::string>());
  return *model;
}

Color Models::ReadColor(const Json& color) {
  const auto text = color.As<std::string>();
  // The palette is searched first, so a name there wins over the same text read as hex.
  if (const auto named = Get()._palette.find(text); named != Get()._palette.end()) return named->second;
  const std::optional<Color> parsed = ParseHexColor(text);
  if (!parsed) color.Fail("expected a colour of the palette, #rrggbb or #rrggbbaa, not {}", text);
  return *parsed;
}

const Model& Models::Add(Model model) {
  model.Complete();
  // Each model has its own allocation, so references to it survive the growth of the vector.
  const Model& added = *Get()._built.emplace_back(std::make_unique<Model>(std::move(model)));
  // A model without a name is kept but cannot be found. A repeated name leads to the newest model,
  // while the older one lives on.
  if (!added.Name.empty()) Get()._byName[added.Name] = &added;
  return added;
}

Model Models::Coarsened(const Model& model, float tolerance) {
  // A model without a record cannot be rebuilt, so it comes back as a full copy.
  return Get()._records.contains(model.Name) ? BuildModel(model.Name, Get()._records, tolerance) : model;
}

}  // namespace kelvaro
