#pragma once

#include <cstdint>

namespace engine {

// Identity of a scene object or component in the world: slot index, slot generation and world serial.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;
  uint32_t world = 0;
  constexpr bool operator==(const ObjectId&) const = default;
  constexpr bool valid() const { return index != 0; }
};

// Base of everything the world owns and hands out handles to (scene objects and components).
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  ObjectId id() const { return id_; }
  // True once Destroy was called; the object still exists until the end of the frame.
  bool destroyPending() const { return destroyPending_; }

 private:
  friend class World;
  ObjectId id_;
  bool destroyPending_ = false;
};

// Resolves an id in the current world: nullptr when the object is gone or belongs to an earlier world.
Object* ResolveObject(ObjectId id);

}  // namespace engine
