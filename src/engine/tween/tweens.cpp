/*
 * Runs the tweens of one world. The shortcuts wrap a getter and a setter into Property, which
 * lists a new state through Add. Once per frame the hook calls Step, Advance works out the eased
 * fraction and writes the value, and Finish runs the callback. The start value is read when the
 * delay ends, not when the tween is made. Only the end of Step removes entries, so index loops
 * stay valid while callbacks add or kill tweens.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Tweens::Tweens(World& world) : world_(world) {
  // The hook captures this, so the destructor has to remove it before the object is gone.
  hook_ = world_.AddHook(FramePhase::AfterLateUpdate, [this] {
    const Clock& c = world_.clock();
    Step(c.realDeltaTime, c.deltaTime, c.frameCount);
  });
}

Tweens::~Tweens() { world_.RemoveHook(hook_); }

Tweens& Tweens::Install(World& world) {
  if (Tweens* existing = world.Service<Tweens>()) return *existing;
  return world.SetService(std::make_unique<Tweens>(world));
}

Tweens& Tweens::Current() { return Install(World::Current()); }

std::shared_ptr<TweenState> Tweens::Add(GameObject* target, const Object* guard, float duration) {
  auto state = std::make_shared<TweenState>();
  if (target) state->target = target->id();
  if (guard) state->guard = guard->id();
  // Negative durations become 0, which Advance completes in one step once the delay is over.
  state->duration = duration > 0 ? duration : 0;
  // Step skips this frame, so the tween is not charged for time that passed before it was made.
  state->createdFrame = world_.clock().frameCount;
  tweens_.push_back(state);
  return state;
}

Tween Tweens::Value(GameObject* target, float from, float to, float duration,
                    std::function<void(float)> setter) {
  return Property<float>(
      target, nullptr, [from] { return from; }, std::move(setter), to, duration);
}

Tween Tweens::Scale(GameObject* target, Vector3 to, float duration) {
  // Both lambdas keep this plain pointer. Step resolves the target before it advances a tween, so
  // it does not call them for an object that is gone. The target must not be null here.
  Transform* tr = &target->transform();
  return Property<Vector3>(
      target, nullptr, [tr] { return tr->localScale(); }, [tr](Vector3 v) { tr->SetLocalScale(v); }, to,
      duration);
}

Tween Tweens::ScaleX(GameObject* target, float to, float duration) {
  Transform* tr = &target->transform();
  return Property<float>(
      target, nullptr, [tr] { return tr->localScale().x; },
      [tr](float v) {
        // Reads the scale afresh at every step, so a ScaleY tween can run at the same time without
        // either undoing the other.
        Vector3 s = tr->localScale();
        tr->SetLocalScale({v, s.y, s.z});
      },
      to, duration);
}

Tween Tweens::ScaleY(GameObject* target, float to, float duration) {
  Transform* tr = &target->transform();
  return Property<float>(
      target, nullptr, [tr] { return tr->localScale().y; },
      [tr](float v) {
        Vector3 s = tr->localScale();
        tr->SetLocalScale({s.x, v, s.z});
      },
      to, duration);
}

Tween Tweens::Move(GameObject* target, Vector3 to, float duration) {
  Transform* tr = &target->transform();
  return Property<Vector3>(
      target, nullptr, [tr] { return tr->position(); }, [tr](Vector3 v) { tr->SetPosition(v); }, to,
      duration);
}

Tween Tweens::MoveLocal(GameObject* target, Vector3 to, float duration) {
  Transform* tr = &target->transform();
  return Property<Vector3>(
      target, nullptr, [tr] { return tr->localPosition(); }, [tr](Vector3 v) { tr->SetLocalPosition(v); }, to,
      duration);
}

Tween Tweens::RotateLocal(GameObject* target, Vector3 toEulerDeg, float duration) {
  Transform* tr = &target->transform();
  // The end angles are moved next to the start ones so each axis turns the short way.
  auto start = std::make_shared<Vector3>();
  // Tweens a plain fraction from 0 to 1; the getter's real work is to save the start angles when
  // the delay ends.
  return Property<float>(
      target, nullptr,
      [tr, start] {
        *start = tr->localEulerAngles();
        return 0.0f;
      },
      [tr, start, toEulerDeg](float e) {
        Vector3 s = *start;
        // From 350 to 10 degrees the difference is 20, not -340, so the angle runs up to 370.
        Vector3 d{Mathf::DeltaAngle(s.x, toEulerDeg.x), Mathf::DeltaAngle(s.y, toEulerDeg.y),
                  Mathf::DeltaAngle(s.z, toEulerDeg.z)};
        tr->SetLocalEulerAngles(s + d * e);
      },
      1.0f, duration);
}

Tween Tweens::RotateBy(GameObject* target, Vector3 byEulerDeg, float duration) {
  Transform* tr = &target->transform();
  auto start = std::make_shared<Quaternion>();
  // Each step scales the angles and turns from the saved rotation, so errors do not add up and 720
  // degrees makes two full turns.
  return Property<float>(
      target, nullptr,
      [tr, start] {
        *start = tr->localRotation();
        return 0.0f;
      },
      [tr, start, byEulerDeg](float e) { tr->SetLocalRotation(*start * Quaternion::Euler(byEulerDeg * e)); },
      1.0f, duration);
}

void Tweens::Kill(const GameObject* target, bool complete) {
  if (!target) return;
  // Tweens added by completion callbacks (a chained next step) are left running.
  const size_t present = tweens_.size();
  for (size_t i = 0; i < present; ++i) {
    // Holds its own reference, because a callback may add a tween and reallocate the list.
    std::shared_ptr<TweenState> s = tweens_[i];
    if (s->finished || !(s->target == target->id())) continue;
    if (!complete) {
      s->finished = true;
      continue;
    }
    // A tween still in its delay has no start value yet, and apply blends from it.
    if (!s->started && s->begin) s->begin(s->from);
    s->started = true;
    // An even number of ping-pong cycles ends where it began; an endless tween is sent to its end
    // value.
    const bool backAtStart = s->loopType == LoopType::PingPong && s->loops > 0 && s->loops % 2 == 0;
    if (s->apply) s->apply(ApplyEase(s->ease, backAtStart ? 0.0f : 1.0f));
    Finish(*s);
  }
}

void Tweens::Pause(const GameObject* target) {
  if (!target) return;
  for (auto& s : tweens_)
    if (s->target == target->id()) s->paused = true;
}

void Tweens::Resume(const GameObject* target) {
  if (!target) return;
  for (auto& s : tweens_)
    if (s->target == target->id()) s->paused = false;
}

int Tweens::Count(const GameObject* target) const {
  if (!target) return 0;
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& s) {
    return !s->finished && s->target == target->id();
  }));
}

int Tweens::count() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->finished; }));
}

void Tweens::Step(float realDelta, float gameDelta, int64_t frame) {
  // Index loop over the tweens present at the start: callbacks may add and kill tweens meanwhile.
  const size_t present = tweens_.size();
  for (size_t i = 0; i < present; ++i) {
    std::shared_ptr<TweenState> s = tweens_[i];
    // Paused tweens gather no time, so a delay stands still too.
    if (s->finished || s->paused || s->createdFrame == frame) continue;
    // An id that was never set is not checked, so a tween without target or guard runs until its
    // own end.
    const bool targetGone = s->target.valid() && !ResolveObject(s->target);
    const bool guardGone = s->guard.valid() && !ResolveObject(s->guard);
    if (targetGone || guardGone) {
      s->finished = true;
      continue;
    }
    if (Advance(*s, s->useGameTime ? gameDelta : realDelta)) Finish(*s);
  }
  std::erase_if(tweens_, [](const auto& s) { return s->finished; });
}

bool Tweens::Advance(TweenState& s, float dt) {
  // Frame lengths and durations are floats; a microsecond of slack keeps 3 x 0.1 s from missing 0.3 s.
  constexpr double kSlack = 1e-6;
  s.elapsed += dt;
  // Time past the delay counts: with a delay of 0.5 and 0.52 elapsed, the tween starts 0.02 s in.
  const double sinceStart = s.elapsed - s.delay;
  if (sinceStart < -kSlack) return false;
  const double t = std::max(0.0, sinceStart);
  if (!s.started) {
    s.started = true;
    if (s.begin) s.begin(s.from);
  }
  const bool pingPong = s.loopType == LoopType::PingPong;
  // Avoids dividing by zero; loop count and loop type play no part here.
  if (s.duration <= 0) {
    if (s.apply) s.apply(ApplyEase(s.ease, 1.0f));
    return true;
  }
  const double cycles = t / s.duration;
  // The last step applies the exact end fraction, even when the frame runs past it.
  if (s.loops > 0 && cycles >= s.loops - kSlack) {
    const bool backAtStart = pingPong && s.loops % 2 == 0;
    if (s.apply) s.apply(ApplyEase(s.ease, backAtStart ? 0.0f : 1.0f));
    return true;
  }
  const double whole = std::floor(cycles);
  float fraction = static_cast<float>(cycles - whole);
  // Odd cycles run backwards: 1.25 cycles leave 0.25, mirrored to 0.75 before easing.
  if (pingPong && static_cast<int64_t>(whole) % 2 == 1) fraction = 1 - fraction;
  if (s.apply) s.apply(ApplyEase(s.ease, fraction));
  return false;
}

void Tweens::Finish(TweenState& s) {
  s.finished = true;
  if (!s.onComplete) return;
  // Moving the callback out first makes it run once and lets it replace the state's callback
  // without destroying the function being run.
  std::function<void()> callback = std::move(s.onComplete);
  s.onComplete = nullptr;
  callback();
}

}  // namespace engine
