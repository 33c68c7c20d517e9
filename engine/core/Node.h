// A place in the scene's tree: a name, a transform, components and children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace kelvaro {

enum class Search { ActiveOnly, IncludeInactive };

class Node final : public Object {
 public:
  /// A node outside the scene. Nothing on it runs until the scene adopts it, so it can be wired in any order.
  explicit Node(std::string name) : Name(std::move(name)) {}

  std::string Name;
  std::string Tag;
  /// 0 to 31. Set it before a collider on this node is first enabled.
  int Layer = 0;

  Node* Parent() const { return _parent; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
  Node& AddChild(std::string name, Vec3 localPosition = Vec3(0), Quat localRotation = NoRotation);
  Node& Adopt(std::unique_ptr<Node> child);
  /// Moves under `parent`, keeping the world position and rotation.
  void SetParent(Node& parent);
  void MoveToFirst();
  void MoveToLast();
  /// The first descendant with that name, in hierarchy order, active or not.
  Node* FindNamed(std::string_view name) const;
  /// The names from the scene's top down to this one's, as "Store/Customers/Client".
  std::string Path() const;

  /// Takes effect at once for handles, searches and callbacks. The memory lasts until the frame ends.
  void Destroy();
  /// Last child first.
  void DestroyChildren();

  void SetActive(bool active);
  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }

  /// On a node that is already active in the scene, the component is created and enabled before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    static const std::uint16_t Kind = NewKind();
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), Kind));
  }

  /// The first component of class `T`, or of a class derived from it, on this node.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* match = As<T>(*component)) return match;
    }
    return nullptr;
  }

  template <class T>
  T* FindInParents() const {
    T* own = Get<T>();
    return own || !_parent ? own : _parent->FindInParents<T>();
  }

  /// The first `T` that `accept` takes, on this node or below it, in hierarchy order (depth first).
  template <class T, class Accept>
  T* FindIf(Accept&& accept, Search search = Search::ActiveOnly) const {
    if (search == Search::ActiveOnly && !_activeSelf) return nullptr;
    for (const auto& component : _components) {
      if (T* match = As<T>(*component); match && accept(*match)) return match;
    }
    for (const auto& child : _children) {
      if (T* match = child->FindIf<T>(accept, search)) return match;
    }
    return nullptr;
  }

  template <class T>
  T* Find(Search search = Search::ActiveOnly) const {
    return FindIf<T>([](const T&) { return true; }, search);
  }

  template <class T>
  std::vector<Handle<T>> FindAll(Search search = Search::ActiveOnly) const {
    std::vector<Handle<T>> all;
    const auto collect = [&](T& match) {
      all.emplace_back(match);
      return false;
    };
    FindIf<T>(collect, search);
    return all;
  }

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  /// From this node's space to the world's.
  const Mat4& Matrix() const;
  Vec3 Position() const { return Matrix()[3]; }
  Quat Rotation() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  Vec3 Forward() const { return Rotation() * WorldForward; }
  Vec3 Up() const { return Rotation() * WorldUp; }
  Vec3 Right() const { return Rotation() * WorldRight; }
  Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }

 private:
  friend class Component;
  friend class World;

  static std::uint16_t NewKind();

  /// Searches cross thousands of components, so each concrete class is put to `dynamic_cast` only once per `T`.
  template <class T>
  static T* As(Component& component) {
    enum Answer : char { Unknown, Yes, No };
    static std::vector<Answer> answers;
    if (component._kind >= answers.size()) answers.resize(component._kind + 1U, Unknown);
    Answer& answer = answers[component._kind];
    if (answer == Unknown) answer = dynamic_cast<T*>(&component) ? Yes : No;
    return answer == Yes && !component.IsDestroyed() ? static_cast<T*>(&component) : nullptr;
  }

  Component& Attach(std::unique_ptr<Component> component, std::uint16_t kind);
  std::unique_ptr<Node> Detach();
  void RefreshActive();
  void SpreadActive(bool parentActive, std::vector<Component*>& changed);
  void Doom(std::vector<Node*>& doomed);
  void MarkMoved();

  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _doomed = false;
  mutable bool _moved = true;
  Vec3 _localPosition{0};
  Quat _localRotation = NoRotation;
  Vec3 _localScale{1};
  mutable Quat _rotation = NoRotation;
  mutable Mat4 _matrix{1};
};

}  // namespace kelvaro
