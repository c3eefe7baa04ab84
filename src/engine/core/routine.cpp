#include "engine/core/routine.h"

#include "engine/core/world.h"

namespace engine {

namespace {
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

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  auto s = Wait(wait, RoutineWait::Kind::Until);
  wait.condition = std::move(w.condition);
  return s;
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
  auto s = Wait(wait, RoutineWait::Kind::Until);
  wait.condition = [c = std::move(w.condition)] { return !c(); };
  return s;
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other) {
  auto s = Wait(wait, RoutineWait::Kind::Routine);
  wait.routineId = other.id;
  return s;
}

}  // namespace engine
