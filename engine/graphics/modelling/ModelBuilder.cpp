/*
 * Expands a model's record into one mesh by walking its parts recursively. Build first reads the
 * heads of the record and its bases, because parts look up joints by index, then AddModel,
 * AddParts and AddPart descend with a Context passed down by value, and AddSurface appends the
 * placed triangles to the shared _model. Follow guards each step into another record with the
 * _open stack. A builder serves one Build, which moves the model out.
 */
#include "engine/graphics/modelling/ModelBuilder.h"

#include <algorithm>
#include <array>

#include "engine/graphics/modelling/Placement.h"
#include "engine/graphics/modelling/ShapeReader.h"

namespace kelvaro {
namespace {

constexpr std::size_t MostVertices = 1'000'000;

/// What a part takes over from the groups and models round it.
struct Context {
  Mat4 Matrix{1};
  // Kept as written in the record; paints are applied only when a surface is added, so groups
  // further out can still swap it.
  Json Colour;
  Json Fade;
  /// Innermost first.
  std::vector<Json> Paints;
  // Parts that name no joint stay with the first one.
  int Joint = 0;
  int Slot = 0;
  bool Glow = false;
  bool Mirrored = false;
  /// Inside a `use`, whose parts may name joints that this model lacks.
  bool Borrowed = false;
};

// The target colours are read here and dropped, so that a bad one is reported even if no part uses
// it.
Context Painted(Context context, const Json& paint) {
  if (!paint) return context;
  for (const auto& [from, to] : paint.Members()) Models::ReadColor(to);
  context.Paints.insert(context.Paints.begin(), paint);
  return context;
}

// Each paint is tried once, from the inside out, on the result of the one before: with "red" to
// "blue" inside and "blue" to "green" outside, red ends up green. A part without a colour can be
// repainted under the name "white".
Color PaintedColor(Json colour, const Context& context) {
  for (const Json& paint : context.Paints) {
    if (Json swapped = paint[colour ? colour.As<std::string>() : "white"]) colour = std::move(swapped);
  }
  return colour ? Models::ReadColor(colour) : Color(1);
}

// A part must have exactly one field that is a shape, `use` or `parts`. A new modifier has to be
// listed here too, or parts that use it are rejected.
std::string ShapeOf(const Json& part) {
  static constexpr std::array<std::string_view, 22> Modifiers{
      "at",    "turn", "scale", "color", "colors", "fade", "glow", "sides", "mirror", "repeat", "ring",
      "joint", "slot", "round", "taper", "top",    "half", "arc",  "depth", "radius", "paint",  "open"};
  std::string shape;
  for (const auto& [field, value] : part.Members()) {
    if (std::ranges::find(Modifiers, field) != Modifiers.end()) continue;
    if (field != "use" && field != "parts" && !IsShapeName(field)) value.Fail("is not a known field");
    if (!shape.empty()) value.Fail("the part is already a " + shape);
    shape = field;
  }
  if (shape.empty()) part.Fail("has no shape");
  return shape;
}

// The lengths of the first three columns are the scales along the part's own axes; the translation
// in the fourth plays no role. A scale of 2, 1, 3 gives 3.
float LargestScale(const Mat4& matrix) {
  return std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
}

class ModelBuilder {
 public:
  ModelBuilder(const ModelRecords& records, float tolerance) : _records(records), _tolerance(tolerance) {}

  Model Build(const std::string& name) {
    _model.Name = name;
    _open.push_back(name);
    ReadHead(_records.at(name));
    AddModel(_records.at(name), {});
    _model.Complete();
    // A list gives the shadow's extent in x and z around the origin, while `true` takes the
    // footprint of the model's own box, which is why Complete runs first.
    if (_shadow.IsList()) {
      _model.Shadow = Bounds::Around(Vec3(0), {_shadow.As<Vec2>().x, 0, _shadow.As<Vec2>().y});
    } else if (_shadow.Or(false)) {
      _model.Shadow = Bounds{Flat(_model.Box.Min), Flat(_model.Box.Max)};
    }
    return std::move(_model);
  }

 private:
  /// Calls `visit` with the record of the model that a `use` or `base` names.
  void Follow(const Json& reference, const auto& visit) {
    const auto name = reference.As<std::string>();
    const auto record = _records.find(name);
    if (record == _records.end()) reference.Fail("there is no model named {}", name);
    // Only models still being expanded are refused, so one model may be used twice side by side,
    // but a chain such as a, b, a fails instead of recursing forever.
    if (std::ranges::find(_open, name) != _open.end()) reference.Fail("{} would contain itself", name);
    _open.push_back(name);
    visit(record->second);
    _open.pop_back();
  }

  void ReadHead(const Json& record) {
    record.AllowOnly({"parts", "shadow", "joints", "base", "paint", "view"});
    // The base goes first so that this record's shadow, view and joints override it. Models
    // brought in by `use` never pass through here and add no joints.
    if (const Json base = record["base"]) Follow(base, [&](const Json& other) { ReadHead(other); });
    if (const Json shadow = record["shadow"]) _shadow = shadow;
    _model.IconView = record["view"].Or(_model.IconView);
    if (const Json joints = record["joints"]) {
      for (const Json& joint : joints.Items()) ReadJoint(joint);
    }
  }

  /// A joint named like one of the base's takes its place.
  void ReadJoint(const Json& json) {
    json.AllowOnly({"name", "parent", "at"});
    Joint joint{.Name = json["name"].As<std::string>(), .Pivot = json["at"].Or(Vec3(0))};
    if (_model.FindJoint(joint.Name) < 0) _model.Joints.push_back(joint);
    // A replaced joint keeps its index, so children that already point to it stay valid.
    const int index = _model.FindJoint(joint.Name);
    if (index >= Model::MaxJoints) json.Fail("is one joint too many");
    if (const Json parent = json["parent"]) {
      joint.Parent = _model.FindJoint(parent.As<std::string>());
      // Parents always have a lower index than their children. A joint that names itself is
      // already in the list at `index`, so it is refused as well.
      if (joint.Parent < 0 || joint.Parent >= index) parent.Fail("expected the name of an earlier joint");
    }
    _model.Joints[static_cast<std::size_t>(index)] = joint;
  }

  void AddModel(const Json& record, const Context& context) {
    const Json base = record["base"];
    // The record's paint recolours only what comes from the base; its own parts below get the
    // context unpainted.
    if (base) Follow(base, [&](const Json& other) { AddModel(other, Painted(context, record["paint"])); });
    if (!base || record["parts"]) AddParts(record["parts"], context);
  }

  void AddParts(const Json& parts, const Context& context) {
    for (const Json& part : parts.Items()) AddPart(part, context);
  }

  void AddPart(const Json& part, const Context& outer) {
    const std::string shape = ShapeOf(part);
    const std::vector<Placement> copies = ReadPlacements(part);
    const std::vector<Json> colours = part["colors"] ? part["colors"].Items() : std::vector<Json>();
    const Json joint = part["joint"];
    Context context = Inherit(part, outer);
    // The first copy stands for all, since within the group copies differ only by shifts, turns
    // and flips. The surface is therefore built once and reused.
    const Tessellation tessellation{LargestScale(outer.Matrix * copies[0].Matrix), _tolerance};
    const Surface surface = IsShapeName(shape) ? ReadShape(shape, part, tessellation) : Surface();

    for (const Placement& copy : copies) {
      context.Matrix = outer.Matrix * copy.Matrix;
      // Two mirrors across x cancel out, so this is an exclusive or.
      context.Mirrored = outer.Mirrored != copy.AcrossX;
      // Colours cycle with the step: of three colours, step 5 takes the one at index 2.
      if (!colours.empty()) context.Colour = colours[copy.Step % colours.size()];
      if (joint) context.Joint = JointNamed(joint, context);

      if (shape == "parts") {
        AddParts(part["parts"], context);
      } else if (shape == "use") {
        Follow(part["use"], [&](const Json& other) { AddModel(other, context); });
      } else {
        AddSurface(surface, context);
      }
      // Checked after every copy at every depth, because nested repeats multiply even when each
      // keeps to its own limit.
      if (_model.Vertices.size() > MostVertices) part.Fail("makes the model too large");
    }
  }

  static Context Inherit(const Json& part, const Context& outer) {
    Context context = Painted(outer, part["paint"]);
    if (Json colour = part["color"]) context.Colour = std::move(colour);
    if (Json fade = part["fade"]) context.Fade = std::move(fade);
    if (const Json slot = part["slot"]) context.Slot = slot.Between(0, Model::MaxSlots - 1);
    context.Glow = part["glow"].Or(outer.Glow);
    // Once set it holds for everything further in.
    context.Borrowed = outer.Borrowed || part["use"];
    return context;
  }

  // An odd number of mirrors across x swaps a final L and R, so a mirrored part on "ArmL" goes to
  // "ArmR". An unknown name is an error only for the model's own parts when it has joints;
  // otherwise the part keeps the joint it inherited.
  int JointNamed(const Json& json, const Context& context) const {
    auto name = json.As<std::string>();
    if (context.Mirrored && (name.ends_with('L') || name.ends_with('R'))) name.back() = name.back() == 'L' ? 'R' : 'L';
    const int joint = _model.FindJoint(name);
    if (joint >= 0) return joint;
    if (!context.Borrowed && !_model.Joints.empty()) json.Fail("there is no joint named {}", name);
    return context.Joint;
  }

  void AddSurface(const Surface& surface, const Context& context) {
    if (surface.Indices.empty()) return;
    const auto place = [&](const SurfacePoint& point) { return Vec3(context.Matrix * Vec4(point.Position, 1)); };
    Bounds box{place(surface.Points[0]), place(surface.Points[0])};
    for (const SurfacePoint& point : surface.Points) box.Include(place(point));
    if (IsNegligible(box.Size())) return;

    const Color top = PaintedColor(context.Colour, context);
    // The fade is the colour at the bottom of the placed box. A flat surface skips it, as the mix
    // below would divide by a height of 0.
    const Color bottom = context.Fade && box.Size().y > 0 ? PaintedColor(context.Fade, context) : top;
    // The inverse transpose keeps normals at right angles to the surface under uneven scales. The
    // inverse exists because placements refuse a scale of 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(context.Matrix)));
    const auto first = static_cast<std::uint32_t>(_model.Vertices.size());
    for (const SurfacePoint& point : surface.Points) {
      const Vec3 position = place(point);
      const Color colour = top == bottom ? top : glm::mix(bottom, top, (position.y - box.Min.y) / box.Size().y);
      _model.Vertices.push_back({position, glm::normalize(normalMatrix * point.Normal), ToBytes(colour),
                                 static_cast<std::uint8_t>(context.Joint), static_cast<std::uint8_t>(context.Slot),
                                 static_cast<std::uint8_t>(context.Glow ? 255 : 0)});
    }

    // Marks where the new triangles start, so that only they are reversed: 0 1 2 3 4 5 becomes 5 4
    // 3 2 1 0, the same two triangles wound the other way.
    const auto added = static_cast<std::ptrdiff_t>(_model.Indices.size());
    for (const std::uint32_t index : surface.Indices) _model.Indices.push_back(first + index);
    // A mirror turns the triangles inside out.
    if (glm::determinant(context.Matrix) < 0) std::reverse(_model.Indices.begin() + added, _model.Indices.end());
  }

  /// Judged by its largest side view.
  bool IsNegligible(Vec3 size) const {
    // With a tolerance of 0.01 the limit is 0.0004 square metres, so a rod 1 m long and 0.01 m
    // thick stays while a 0.01 m cube goes. A tolerance of 0 drops nothing.
    return std::max({size.x * size.y, size.y * size.z, size.z * size.x}) < 4 * _tolerance * _tolerance;
  }

  const ModelRecords& _records;
  float _tolerance;
  Model _model;
  Json _shadow;
  /// The models being expanded, outermost first.
  std::vector<std::string> _open;
};

}  // namespace

Model BuildModel(const std::string& name, const ModelRecords& records, float tolerance) {
  return ModelBuilder(records, tolerance).Build(name);
}

}  // namespace kelvaro
