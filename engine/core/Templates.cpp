/*
 * Looks up a builder by path and runs it on a fresh node, which Instantiate then hands to a
 * parent.
 */
#include "engine/core/Templates.h"

namespace kelvaro {

Template::operator bool() const {
  return World::Use<Templates>()._builders.contains(Path);
}

void Templates::Register(std::string path, Builder build) {
  World::Use<Templates>()._builders[std::move(path)] = std::move(build);
}

std::unique_ptr<Node> Templates::Build(const Template& source) {
  const auto& builders = World::Use<Templates>()._builders;
  const auto builder = builders.find(source.Path);
  if (builder == builders.end()) return nullptr;
  // The name is what follows the last slash: "Prefabs/PackageBox" gives "PackageBox". Without a
  // slash, npos + 1 wraps to 0 and the whole path is kept.
  auto node = std::make_unique<Node>(source.Path.substr(source.Path.rfind('/') + 1));
  builder->second(*node);
  return node;
}

void Templates::BuildAll() {
  for (const auto& [path, build] : World::Use<Templates>()._builders) Build({path});
}

Node* Instantiate(const Template& source, Node& parent) {
  std::unique_ptr<Node> copy = Templates::Build(source);
  return copy ? &parent.Adopt(std::move(copy)) : nullptr;
}

Node* Instantiate(const Template& source, Node& parent, Vec3 position, Quat rotation) {
  std::unique_ptr<Node> copy = Templates::Build(source);
  if (!copy) return nullptr;
  // The world pose becomes one in the parent's space. The 1 makes the parent's translation count,
  // and the conjugate undoes its unit rotation.
  copy->SetLocalPosition(glm::inverse(parent.Matrix()) * Vec4(position, 1));
  copy->SetLocalRotation(glm::conjugate(parent.Rotation()) * rotation);
  return &parent.Adopt(std::move(copy));
}

}  // namespace kelvaro
