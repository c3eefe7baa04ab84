/*
 * Changes the global time scale from held keys; D is tested last, so it overrides A and S in the
 * same frame.
 */
#include "core/developer/time_controller.h"

#include <algorithm>

#include "core/developer/developer_mode.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"

void TimeController::Update() {
  if (!DeveloperMode::enabled()) return;
  using engine::Input;
  using engine::Key;
  using engine::Time;
  // With the default step, a scale of 0.005 becomes 0 rather than -0.005.
  if (Input::GetKey(Key::A)) Time::SetTimeScale(std::max(0.0f, Time::TimeScale() - difference));
  if (Input::GetKey(Key::S)) Time::SetTimeScale(Time::TimeScale() + difference);
  if (Input::GetKey(Key::D)) Time::SetTimeScale(1.0f);
}
