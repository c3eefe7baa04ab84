/*
 * Turns a source's list of changes into the state that holds for one frame. The BeforeUpdate hook
 * calls SampleFrame, which polls the source and hands the events to Sample. Sample first ends the
 * previous frame's edges, then applies the events in order, and last copies the tracked touches
 * into the published list. Keys, buttons and the mouse share the Edge logic, while touches carry a
 * phase from frame to frame.
 */
#include "engine/input/input_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/virtual_axes.h"

namespace engine {

InputSystem::InputSystem(std::unique_ptr<InputSource> source)
    : source_(source ? std::move(source) : std::make_unique<DummyInput>()) {}

InputSystem& InputSystem::Install(World& world, std::unique_ptr<InputSource> source) {
  if (InputSystem* existing = world.Service<InputSystem>()) {
    existing->SetSource(source ? std::move(source) : std::make_unique<DummyInput>());
    return *existing;
  }
  InputSystem& system = world.SetService(std::make_unique<InputSystem>(std::move(source)));
  // Added on the first install only. A second hook would sample twice a frame, and the second pass
  // would clear the edges set by the first.
  world.AddHook(FramePhase::BeforeUpdate, [&system] { system.SampleFrame(); });
  return system;
}

void InputSystem::Edge::Apply(bool pressed) {
  if (pressed == held) return;  // repeats and unmatched releases change nothing
  held = pressed;
  (pressed ? down : up) = true;
}

void InputSystem::SampleFrame() {
  polled_.clear();
  source_->Poll(polled_);
  Sample(polled_);
}

void InputSystem::Sample(const std::vector<InputEvent>& events) {
  BeginFrame();
  for (const InputEvent& e : events) {
    switch (e.kind) {
      case InputEvent::Kind::Key:
        if (e.key != Key::None) Apply(keys_, e.key, e.pressed);
        break;
      case InputEvent::Kind::Button:
        Apply(buttons_, e.button, e.pressed);
        break;
      case InputEvent::Kind::Stick:
        stick_ = {Mathf::Clamp(e.value.x, -1.0f, 1.0f), Mathf::Clamp(e.value.y, -1.0f, 1.0f)};
        break;
      case InputEvent::Kind::Pointer:
        ApplyPointer(e.pointer);
        break;
      case InputEvent::Kind::Axis:
        VirtualAxes::Set(e.axis, e.value.x);
        break;
    }
  }
  PublishTouches();
}

void InputSystem::BeginFrame() {
  for (Edge& k : keys_) k.down = k.up = false;
  for (Edge& b : buttons_) b.down = b.up = false;
  mouse_.down = mouse_.up = false;
  pointerEvents_.clear();
  // Ended touches go before phases advance. In the other order, a touch turned to Ended by the
  // loop below would vanish before it was published.
  std::erase_if(tracked_, [](const TrackedTouch& t) { return t.touch.phase == TouchPhase::Ended; });
  for (TrackedTouch& t : tracked_) {
    t.touch.phase = t.endNextFrame ? TouchPhase::Ended : TouchPhase::Stationary;
    t.endNextFrame = false;
  }
}

InputSystem::TrackedTouch* InputSystem::LiveTouch(int id) {
  // A touch due to end no longer counts as live, so a second tap with the same id in one frame
  // gets its own entry.
  for (TrackedTouch& t : tracked_)
    if (t.touch.fingerId == id && t.touch.phase != TouchPhase::Ended && !t.endNextFrame) return &t;
  return nullptr;
}

void InputSystem::ApplyPointer(const PointerEvent& e) {
  TrackedTouch* live = LiveTouch(e.id);
  if (e.phase == PointerPhase::Down) {
    if (live) return;  // already down: the source missed a release, keep the first press
    tracked_.push_back({{e.id, e.position, TouchPhase::Began}, false});
  } else {
    if (!live) return;  // a move or release without a press (hover, or a press before the world)
    live->touch.position = e.position;
    if (e.phase == PointerPhase::Move) {
      // A touch that begins and moves in one frame stays Began, so its start is not hidden; only
      // its position changes.
      if (live->touch.phase != TouchPhase::Began) live->touch.phase = TouchPhase::Moved;
    } else if (live->touch.phase == TouchPhase::Began) {
      live->endNextFrame = true;
    } else {
      live->touch.phase = TouchPhase::Ended;
    }
  }
  // Reached only by accepted changes, so a release listed here has had its press listed in this
  // frame or an earlier one.
  pointerEvents_.push_back(e);
  if (e.id == 0) {
    mousePosition_ = e.position;
    if (e.phase != PointerPhase::Move) mouse_.Apply(e.phase == PointerPhase::Down);
  }
}

void InputSystem::PublishTouches() {
  touches_.clear();
  for (const TrackedTouch& t : tracked_) touches_.push_back(t.touch);
}

}  // namespace engine
