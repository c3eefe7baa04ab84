#pragma once

#include <type_traits>

#include "engine/core/object.h"

namespace engine {

// A generational reference to a world object that reads empty once the object is destroyed,
// and also once a new world has started. Safe to keep across frames. T may also be an interface that
// a component implements; such a handle resolves by a cast to it.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id_(IdOf(object)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  // The object, or nullptr when it is gone.
  T* Get() const {
    if constexpr (std::is_base_of_v<Object, T>)
      return static_cast<T*>(ResolveObject(id_));
    else
      return dynamic_cast<T*>(ResolveObject(id_));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { id_ = {}; }
  ObjectId id() const { return id_; }
  bool operator==(const Handle& o) const { return id_ == o.id_; }

 private:
  static ObjectId IdOf(T* object) {
    if (!object) return {};
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<const Object*>(object)->id();
    } else {
      const auto* owner = dynamic_cast<const Object*>(object);
      return owner ? owner->id() : ObjectId{};
    }
  }

  ObjectId id_;
};

}  // namespace engine
