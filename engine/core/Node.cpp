/*
 * Keeps the scene tree: who owns whom, which nodes are active, and where they stand. Changes to
 * activity are first spread through the whole subtree, and only then do component callbacks run.
 * Transforms work lazily: setters mark a subtree as moved, and `Matrix` recomputes on the next
 * read. Destroyed nodes pass to the world's list, so their memory outlasts the callbacks.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace kelvaro {

Node& Node::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
  auto child = std::make_unique<Node>(std::move(name));
  child->_localPosition = localPosition;
  child->_localRotation = localRotation;
  return Adopt(std::move(child));
}

// A child given to a doomed parent is destroyed at once; otherwise it would miss the destruction
// already under way.
Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *_children.emplace_back(std::move(child));
  adopted._parent = this;
  adopted.MarkMoved();
  if (_doomed) {
    adopted.Destroy();
  } else {
    adopted.RefreshActive();
  }
  return adopted;
}

void Node::SetParent(Node& parent) {
  if (_doomed) return;
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  std::unique_ptr<Node> self = Detach();
  // Set early so that the two setters convert into the new parent's space. Adoption comes last, so
  // activation callbacks see the final transform.
  _parent = &parent;
  SetPosition(position);
  SetRotation(rotation);
  parent.Adopt(std::move(self));
}

void Node::MoveToFirst() {
  if (!_doomed) _parent->_children.insert(_parent->_children.begin(), Detach());
}

void Node::MoveToLast() {
  if (!_doomed) _parent->_children.push_back(Detach());
}

Node* Node::FindNamed(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->Name == name) return child.get();
    if (Node* below = child->FindNamed(name)) return below;
  }
  return nullptr;
}

std::string Node::Path() const {
  std::vector<std::string_view> names;
  // The world's own root is above everything, so it tells nothing.
  for (const Node* node = this; node && node != &World::Root(); node = node->_parent) names.push_back(node->Name);
  std::string path;
  for (auto name = names.rbegin(); name != names.rend(); ++name) path.append(path.empty() ? "" : "/").append(*name);
  return path;
}

// Dooms the whole subtree before any callback, so nested calls return early. `OnDisable` comes
// first through `RefreshActive`, then `OnDestroy`, parents before children.
void Node::Destroy() {
  if (_doomed) return;
  std::vector<Node*> doomed;
  Doom(doomed);
  if (_parent) World::Current()._destroyed.push_back(Detach());
  RefreshActive();

  std::vector<const Component*> created;
  for (const Node* node : doomed) {
    for (const auto& component : node->_components) {
      if (!component->_created) continue;
      created.push_back(component.get());
      component->Call(&Component::OnDestroy);
    }
  }
  // Their routines end while handles to them are still good, and long before their memory goes.
  if (!created.empty()) World::Use<Scheduler>().EndRoutinesOf(created);
  // Handles go null only after every `OnDestroy`, so those callbacks can still reach each other's
  // nodes.
  for (Node* node : doomed) {
    for (const auto& component : node->_components) component->Retire();
    node->Retire();
  }
}

// Rereads the list each turn, since callbacks may change it. Once this node is doomed, `Destroy`
// on a child does nothing, so the loop must stop.
void Node::DestroyChildren() {
  while (!_doomed && !_children.empty()) _children.back()->Destroy();
}

void Node::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActive();
}

void Node::SetLocalPosition(Vec3 position) {
  _localPosition = position;
  MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
  _localRotation = rotation;
  MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
  _localScale = scale;
  MarkMoved();
}

const Mat4& Node::Matrix() const {
  if (!_moved) return _matrix;
  _matrix = glm::mat4_cast(_localRotation);
  for (int axis = 0; axis < 3; ++axis) _matrix[axis] *= _localScale[axis];
  _matrix[3] = Vec4(_localPosition, 1);
  _rotation = _localRotation;
  if (_parent) {
    // The parent's `Matrix` must run first, as it also refreshes the `_rotation` read next.
    _matrix = _parent->Matrix() * _matrix;
    _rotation = _parent->_rotation * _rotation;
  }
  _moved = false;
  return _matrix;
}

Quat Node::Rotation() const {
  Matrix();
  return _rotation;
}

void Node::SetPosition(Vec3 position) {
  if (!_parent) return SetLocalPosition(position);
  const Mat4& parent = _parent->Matrix();
  // Undoes the parent's translation, then its rotation and scale: under an unrotated parent at x
  // 10 with scale 2, world x 14 becomes local x 2.
  SetLocalPosition(glm::inverse(glm::mat3(parent)) * (position - Vec3(parent[3])));
}

void Node::SetRotation(Quat rotation) {
  // The conjugate is the inverse only for unit quaternions, so rotations must stay normalised.
  SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

std::uint16_t Node::NewKind() {
  static std::uint16_t next = 0;
  return next++;
}

Component& Node::Attach(std::unique_ptr<Component> component, std::uint16_t kind) {
  Component& attached = *_components.emplace_back(std::move(component));
  // Set after construction, so a component's constructor has no node to use. On an inactive node
  // the calls below do nothing until `RefreshActive` repeats them.
  attached._node = this;
  attached._kind = kind;
  attached.Create();
  attached.SyncRunning();
  return attached;
}

// Needs a parent. `_parent` stays set, so `Path` still works in destruction callbacks. The search
// runs from the back, which finds the last child at once for `DestroyChildren`.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = _parent->_children;
  const auto place = std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& node) { return node.get() == this; });
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(std::next(place).base());
  return self;
}

void Node::RefreshActive() {
  std::vector<Component*> changed;
  SpreadActive(_parent && _parent->_activeInHierarchy, changed);
  for (Component* component : changed) component->Create();
  for (Component* component : changed) component->SyncRunning();
}

void Node::SpreadActive(bool parentActive, std::vector<Component*>& changed) {
  const bool active = parentActive && _activeSelf && !_doomed;
  // Children depend on this flag alone, so if it is unchanged, nothing below needs a visit.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  for (const auto& component : _components) {
    if (!active) component->StopRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : _children) child->SpreadActive(active, changed);
}

void Node::Doom(std::vector<Node*>& doomed) {
  _doomed = true;
  doomed.push_back(this);
  for (const auto& child : _children) child->Doom(doomed);
}

void Node::MarkMoved() {
  // A moved node has only moved descendants, because reading a child's matrix refreshes its
  // ancestors first. The subtree can therefore be skipped.
  if (_moved) return;
  _moved = true;
  for (const auto& component : _components) component->OnMoved();
  for (const auto& child : _children) child->MarkMoved();
}

}  // namespace kelvaro
