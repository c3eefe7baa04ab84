/*
 * Turns each co_await of a step routine into a RoutineWait record in its promise and always
 * suspends; the runner later reads the record to decide when to resume. Conditions take a detour:
 * ParkCondition stores them under an id, and the await moves them from there into the record.
 */
#include "engine/core/routine.h"

#include <unordered_map>

#include "engine/core/per_world.h"
#include "engine/core/world.h"

namespace engine {

namespace {
struct ParkedConditions {
  uint64_t nextId = 1;
  std::unordered_map<uint64_t, std::function<bool()>> byId;
};
PerWorld<ParkedConditions> g_parked;

// Moves the condition out and erases its entry, so an id yields its condition once; an unknown id
// gives an empty function.
std::function<bool()> Take(uint64_t id) {
  auto it = g_parked->byId.find(id);
  if (it == g_parked->byId.end()) return nullptr;
  std::function<bool()> condition = std::move(it->second);
  g_parked->byId.erase(it);
  return condition;
}

// Replaces the whole record, so no target or condition of an earlier wait survives. Callers must
// therefore fill in their own fields after this call. The stamp comes from the counter that the
// kind is later compared with.
std::suspend_always Wait(RoutineWait& wait, RoutineWait::Kind kind) {
  const Clock& clock = World::Current().clock();
  wait = RoutineWait{};
  wait.kind = kind;
  switch (kind) {
    case RoutineWait::Kind::FixedStep:
      wait.stamp = clock.fixedStepCount;
      break;
    case RoutineWait::Kind::EndOfFrame:
      wait.stamp = clock.endOfFramePass;
      break;
    default:
      wait.stamp = clock.frameCount;
      break;
  }
  return {};
}
}  // namespace

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  auto s = Wait(wait, RoutineWait::Kind::GameSeconds);
  // The end time is fixed at suspension: 0.5 seconds awaited at game time 10 ends at 10.5.
  wait.target = World::Current().clock().gameTime + w.seconds;
  return s;
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  auto s = Wait(wait, RoutineWait::Kind::RealSeconds);
  wait.target = World::Current().clock().realTime + w.seconds;
  return s;
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  return Wait(wait, RoutineWait::Kind::Frame);
}

std::suspend_always Routine::promise_type::await_transform(WaitForFixedUpdate) {
  return Wait(wait, RoutineWait::Kind::FixedStep);
}

std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
  return Wait(wait, RoutineWait::Kind::EndOfFrame);
}

uint64_t ParkCondition(std::function<bool()> condition) {
  uint64_t id = g_parked->nextId++;
  g_parked->byId.emplace(id, std::move(condition));
  return id;
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  auto s = Wait(wait, RoutineWait::Kind::Until);
  wait.condition = Take(w.conditionId);
  return s;
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
  auto s = Wait(wait, RoutineWait::Kind::Until);
  // Stored as an Until wait on the negated condition. If the id is unknown the condition stays
  // empty, which the runner treats as already met.
  if (auto c = Take(w.conditionId)) wait.condition = [c = std::move(c)] { return !c(); };
  return s;
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other) {
  auto s = Wait(wait, RoutineWait::Kind::Routine);
  wait.routineId = other.id;
  return s;
}

}  // namespace engine
