// Weak references that read as null once their object is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace kelvaro {

namespace detail {

struct Identity {
  std::uint32_t Slot = 0;
  std::uint32_t Generation = 0;
};

/// The generation now living in each slot. It outlasts worlds, so a static handle never sees a later object.
extern std::vector<std::uint32_t> Generations;

[[noreturn]] void ThrowNullHandle(const std::type_info& type);

}  // namespace detail

/// Anything a handle can refer to. Main thread only.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsDestroyed() const { return _identity.Generation == 0; }

 protected:
  /// Makes every handle null, ahead of the memory going.
  void Retire();

 private:
  template <class>
  friend class Handle;

  detail::Identity _identity;
};

/// Converts freely to and from `T*`. Going through a null handle throws; the frame loop logs that as a fault.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : _object(object) {
    if (object) _identity = static_cast<const Object*>(object)->_identity;
  }
  Handle(T& object) : Handle(&object) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

  T* Get() const {
    return _identity.Generation != 0 && detail::Generations[_identity.Slot] == _identity.Generation ? _object : nullptr;
  }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) detail::ThrowNullHandle(typeid(T));
    return *object;
  }

 private:
  T* _object = nullptr;
  detail::Identity _identity;
};

}  // namespace kelvaro
