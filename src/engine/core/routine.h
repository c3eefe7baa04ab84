#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// Wait for this many seconds of game time (frozen while the time scale is 0); a zero wait yields one frame.
struct WaitForSeconds {
  float seconds;
};
// Wait for this many seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
  float seconds;
};
// Wait until the next frame.
struct NextFrame {};
// Wait until after the next physics step.
struct WaitForFixedUpdate {};
// Wait until the end of the current frame, after every update.
struct WaitForEndOfFrame {};
// Keeps a wait condition in the world until a routine takes it; returns its id.
uint64_t ParkCondition(std::function<bool()> condition);

// g++ 12 destroys the temporaries of a co_await expression twice (and sometimes never), which only
// trivially destructible values survive. A condition written in place may therefore capture only
// pointers and numbers; one that owns more is named first and passed by name.
template <class F>
concept SafeInCoAwait = std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

// Wait until the condition holds (checked once per frame, from the next frame on). Holds only the
// id of the parked condition, so the value itself is trivial.
struct WaitUntil {
  template <class F>
    requires SafeInCoAwait<F>
  explicit WaitUntil(F&& condition) : conditionId(ParkCondition(std::forward<F>(condition))) {}
  uint64_t conditionId;
};
// Wait while the condition holds.
struct WaitWhile {
  template <class F>
    requires SafeInCoAwait<F>
  explicit WaitWhile(F&& condition) : conditionId(ParkCondition(std::forward<F>(condition))) {}
  uint64_t conditionId;
};

// Identifies a running step routine; reads as finished once it ended or was stopped.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, Frame, GameSeconds, RealSeconds, FixedStep, EndOfFrame, Until, Routine };
  Kind kind = Kind::None;
  double target = 0;       // time at which a seconds wait ends
  int64_t stamp = 0;       // frame, physics step or end-of-frame pass at suspension
  uint64_t routineId = 0;  // routine awaited by a Routine wait
  std::function<bool()> condition;
};

// A step routine: a coroutine owned by a component, resumed by the world as its waits end.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitForFixedUpdate);
    std::suspend_always await_transform(WaitForEndOfFrame);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(WaitWhile w);
    // Waits until another routine has ended.
    std::suspend_always await_transform(RoutineHandle other);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine over to its runner.
  Handle Release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

}  // namespace engine
