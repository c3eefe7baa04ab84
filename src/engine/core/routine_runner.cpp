/*
 * Keeps started coroutines in a list, resumes those whose waits have ended at three points of the
 * frame, and destroys the ended ones. Stopping only marks an entry dead; Compact removes it once
 * no resume is in progress. That keeps list positions valid during a pass and lets a routine stop
 * itself without its frame vanishing under it.
 */
#include "engine/core/routine_runner.h"

#include <exception>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

RoutineRunner::~RoutineRunner() {
  for (auto& e : entries_)
    if (e.coroutine) e.coroutine.destroy();
}

// Runs the routine inside this call up to its first wait. One that ends before waiting yields an
// empty handle, as does an invalid routine.
RoutineHandle RoutineRunner::Start(Component& owner, Routine routine, std::string_view name, const Clock&) {
  if (!routine.valid()) return {};
  uint64_t id = nextId_++;
  entries_.push_back({id, Handle<Component>(&owner), std::string(name), routine.Release()});
  Resume(entries_.size() - 1);
  return IsRunning({id}) ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineRunner::Stop(RoutineHandle routine) {
  for (auto& e : entries_)
    if (e.id == routine.id) e.dead = true;
  Compact();
}

void RoutineRunner::StopNamed(const Component& owner, std::string_view name) {
  for (auto& e : entries_)
    if (e.owner.id() == owner.id() && e.name == name) e.dead = true;
  Compact();
}

void RoutineRunner::StopAll(const Component& owner) {
  for (auto& e : entries_)
    if (e.owner.id() == owner.id()) e.dead = true;
  Compact();
}

bool RoutineRunner::IsRunning(RoutineHandle routine) const {
  for (const auto& e : entries_)
    if (e.id == routine.id) return !e.dead;
  return false;
}

size_t RoutineRunner::runningCount() const {
  size_t n = 0;
  for (const auto& e : entries_)
    if (!e.dead) ++n;
  return n;
}

// Each pass accepts only its own kinds of wait, and the counter must have passed the stamp. A
// zero-second wait begun in frame 10 is refused while frameCount is 10 and accepted in frame 11.
bool RoutineRunner::Ready(const Entry& e, const Clock& clock, bool endOfFrame, bool physicsStep) const {
  const RoutineWait& w = e.coroutine.promise().wait;
  using K = RoutineWait::Kind;
  if (physicsStep) return w.kind == K::FixedStep && clock.fixedStepCount > w.stamp;
  if (endOfFrame) return w.kind == K::EndOfFrame && clock.endOfFramePass > w.stamp;
  if (clock.frameCount <= w.stamp) return false;
  switch (w.kind) {
    case K::Frame:
      return true;
    case K::GameSeconds:
      return clock.gameTime >= w.target;
    case K::RealSeconds:
      return clock.realTime >= w.target;
    case K::Until:
      return !w.condition || w.condition();
    case K::Routine:
      // An id that is no longer in the list counts as ended, so waiting on a finished routine
      // lasts only until the next frame.
      return !IsRunning({w.routineId});
    default:
      return false;
  }
}

void RoutineRunner::Resume(size_t index) {
  // Handle and id are copied because the routine may start others, and growing entries_ would
  // invalidate a reference.
  Routine::Handle h = entries_[index].coroutine;
  uint64_t id = entries_[index].id;
  // Resumes nest when a routine starts another; Compact does nothing until the outermost one
  // returns.
  ++running_;
  h.resume();
  --running_;
  // The vector may have grown while the routine ran; find the entry again by position.
  Entry& e = entries_[index];
  if (e.id != id) return;
  // The promise caught the exception, so it surfaces here: it is logged and ends this routine
  // alone, while the pass goes on.
  if (h.promise().error) {
    try {
      std::rethrow_exception(h.promise().error);
    } catch (const std::exception& ex) {
      Log::Error(Str("step routine '", e.name, "' ended with an error: ", ex.what()));
    } catch (...) {
      Log::Error(Str("step routine '", e.name, "' ended with an unknown error"));
    }
    e.dead = true;
  }
  if (h.done()) e.dead = true;
}

void RoutineRunner::Resume(bool endOfFrame, bool physicsStep, const Clock& clock) {
  // The count is taken up front, so routines started during the pass, which have already run to
  // their first wait, are not visited again in it.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].dead) continue;
    // A routine whose owner is gone is dropped without being resumed.
    if (!entries_[i].owner) {
      entries_[i].dead = true;
      continue;
    }
    if (Ready(entries_[i], clock, endOfFrame, physicsStep)) Resume(i);
  }
  Compact();
}

void RoutineRunner::AfterPhysicsStep(const Clock& clock) { Resume(false, true, clock); }
void RoutineRunner::AfterUpdate(const Clock& clock) { Resume(false, false, clock); }
void RoutineRunner::AtEndOfFrame(const Clock& clock) { Resume(true, false, clock); }

void RoutineRunner::Compact() {
  if (running_ > 0) return;
  std::erase_if(entries_, [](Entry& e) {
    if (!e.dead) return false;
    e.coroutine.destroy();
    return true;
  });
}

}  // namespace engine
