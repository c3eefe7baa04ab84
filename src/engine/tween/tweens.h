#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/tween/tween.h"

namespace engine {

class GameObject;
class World;

namespace tween_detail {
inline float Blend(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Blend(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 Blend(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color Blend(Color a, Color b, float t) {
  return {Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t)};
}
// Reads an explicit start value: the tween's own type, or one number for every component of a vector.
template <class V>
bool FromAny(const std::any& value, V& out) {
  if (const V* v = std::any_cast<V>(&value)) {
    out = *v;
    return true;
  }
  const float* f = std::any_cast<float>(&value);
  if (!f) return false;
  if constexpr (std::is_same_v<V, Vector3>)
    out = {*f, *f, *f};
  else if constexpr (std::is_same_v<V, Vector2>)
    out = {*f, *f};
  else
    return false;
  return true;
}
}  // namespace tween_detail

// Every running tween of a world, stepped after LateUpdate. Tweens count real time unless told
// otherwise, so they keep moving at time scale 0. A tween made during a frame starts counting at
// the next frame. A tween whose target object (or written component) is destroyed ends silently.
class Tweens {
 public:
  explicit Tweens(World& world);
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // Adds the service to a world (once) and returns it.
  static Tweens& Install(World& world);
  // The current world's service, installed on first use.
  static Tweens& Current();

  // A tween of any value read by get and written by set. target (may be null) groups it for
  // Kill, Pause and Resume; guard (may be null) is an object the setter writes to.
  template <class V>
  Tween Property(GameObject* target, const Object* guard, std::function<V()> get, std::function<void(V)> set,
                 V to, float duration);
  // A plain value from one number to another, handed to setter at every step.
  Tween Value(GameObject* target, float from, float to, float duration, std::function<void(float)> setter);

  // Transform shortcuts: local scale, world and local position, local rotation.
  Tween Scale(GameObject* target, Vector3 to, float duration);
  Tween Scale(GameObject* target, float to, float duration) {
    return Scale(target, Vector3{to, to, to}, duration);
  }
  Tween ScaleX(GameObject* target, float to, float duration);
  Tween ScaleY(GameObject* target, float to, float duration);
  Tween Move(GameObject* target, Vector3 to, float duration);
  Tween MoveLocal(GameObject* target, Vector3 to, float duration);
  // Turns the local Euler angles to the given ones, each the short way round.
  Tween RotateLocal(GameObject* target, Vector3 toEulerDeg, float duration);
  // Turns by the given Euler angles from the rotation the object has when the tween starts.
  Tween RotateBy(GameObject* target, Vector3 byEulerDeg, float duration);

  // Ends every tween of the target without completion callbacks (or with them, when complete is set,
  // after moving each to its end value).
  void Kill(const GameObject* target, bool complete = false);
  void Pause(const GameObject* target);
  void Resume(const GameObject* target);
  // Tweens of the target still running or waiting.
  int Count(const GameObject* target) const;
  int count() const;

  // Advances every tween; the world calls this once per frame.
  void Step(float realDelta, float gameDelta, int64_t frame);

 private:
  std::shared_ptr<TweenState> Add(GameObject* target, const Object* guard, float duration);
  bool Advance(TweenState& s, float dt);
  void Finish(TweenState& s);

  World& world_;
  int hook_ = 0;
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

template <class V>
Tween Tweens::Property(GameObject* target, const Object* guard, std::function<V()> get,
                       std::function<void(V)> set, V to, float duration) {
  auto state = Add(target, guard, duration);
  auto from = std::make_shared<V>();
  state->begin = [from, get = std::move(get)](const std::any& explicitFrom) {
    if (!tween_detail::FromAny(explicitFrom, *from)) *from = get();
  };
  state->apply = [from, set = std::move(set), to](float e) { set(tween_detail::Blend(*from, to, e)); };
  return Tween(state);
}

}  // namespace engine
