#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class Component;
struct Clock;

// Runs the step routines of every component and resumes them when their waits end.
class RoutineRunner {
 public:
  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  // Takes the routine over and runs it up to its first wait.
  RoutineHandle Start(Component& owner, Routine routine, std::string_view name, const Clock& clock);
  void Stop(RoutineHandle routine);
  void StopNamed(const Component& owner, std::string_view name);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle routine) const;

  // Resume points of the frame.
  void AfterPhysicsStep(const Clock& clock);
  void AfterUpdate(const Clock& clock);
  void AtEndOfFrame(const Clock& clock);
  // Frees the frames of ended routines; called when no routine is running.
  void Compact();
  size_t runningCount() const;

 private:
  struct Entry {
    uint64_t id;
    Handle<Component> owner;
    std::string name;
    Routine::Handle coroutine;
    bool dead = false;
  };
  bool Ready(const Entry& e, const Clock& clock, bool endOfFrame, bool physicsStep) const;
  void Resume(size_t index);
  void Resume(bool endOfFrame, bool physicsStep, const Clock& clock);

  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  int running_ = 0;  // nesting depth of resumes in progress
};

}  // namespace engine
