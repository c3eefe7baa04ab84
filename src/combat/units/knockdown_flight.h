#pragma once

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/vector3.h"

// One knockdown, the same for the hero and every enemy: the body is launched away from the
// inflictor, flies until it tops and falls back, slides to a halt on landing, rests on the floor
// and stands up. The launch, the air time and the fall together wait at most kWaitLimit game
// seconds, so a body that cannot leave the ground or never reaches it again still stands up.
//
// A body says how each phase goes for it (all in game seconds and physics steps):
//   float X() const                  where the body stands along x
//   void Begin()                     before the first physics step: state, pending calls
//   void Face(int dir)               turned toward the inflictor (dir: its side along x)
//   bool Launch(int dir, int step)   pushes for one physics step; false once the launch is over
//   bool Rising() const              still on the way up
//   KnockdownFlight::TopWait Top()   the top of the flight, and how it waits there
//   bool PressDown(int press)        optional: presses an airborne body down, 0.1 s a press; false when done
//   void Fall()                      the fall begins
//   bool OnGround()                  the fall's watch of the floor
//   void FallStep()                  optional: each physics step of the fall
//   void Landed()
//   engine::Vector3 Velocity() const, bool HasBody() const, bool SlidesOnFrames() const
//   void Slide(engine::Vector3 landing, float t)   one step of the slide, t from 0 to 1
//   void Rest(), float RestSeconds(), void StandUp(), float GetUpSeconds(), void Stood()
class KnockdownFlight {
 public:
  static constexpr float kWaitLimit = 3;
  static constexpr float kPressInterval = 0.1f;

  enum class TopWait { None, NextFrame, EndOfFrame };

  // +1 when the inflictor stands at a larger x than ownX or is gone, else -1.
  static int SideOf(const engine::Handle<engine::GameObject>& inflictor, float ownX);
  // A landing slide's velocity: the landing's sideways speed eased toward rest, gravity kept on the
  // vertical speed the body has now.
  static engine::Vector3 SlideVelocity(engine::Vector3 landing, float verticalSpeed, engine::Vector3 rest,
                                       float t);

  template <class Body>
  static engine::Routine Run(Body body, engine::Handle<engine::GameObject> inflictor);
};

template <class Body>
engine::Routine KnockdownFlight::Run(Body body, engine::Handle<engine::GameObject> inflictor) {
  body.Begin();
  co_await engine::WaitForFixedUpdate{};
  const int dir = SideOf(inflictor, body.X());
  body.Face(dir);
  const float dt = engine::Time::FixedDeltaTime();
  float waited = 0;
  for (int step = 0; waited < kWaitLimit && body.Launch(dir, step); ++step) {
    co_await engine::WaitForFixedUpdate{};
    waited += dt;
  }
  while (waited < kWaitLimit && body.Rising()) {
    co_await engine::WaitForFixedUpdate{};
    waited += dt;
  }
  switch (body.Top()) {
    case TopWait::NextFrame:
      co_await engine::NextFrame{};
      break;
    case TopWait::EndOfFrame:
      co_await engine::WaitForEndOfFrame{};
      break;
    case TopWait::None:
      break;
  }
  if constexpr (requires { body.PressDown(0); })
    for (int press = 0; body.PressDown(press); ++press) co_await engine::WaitForSeconds{kPressInterval};
  body.Fall();
  while (waited < kWaitLimit && !body.OnGround()) {
    if constexpr (requires { body.FallStep(); }) body.FallStep();
    co_await engine::WaitForFixedUpdate{};
    waited += dt;
  }
  body.Landed();
  const engine::Vector3 landing = body.Velocity();
  for (float t = 0; t < 1 && body.HasBody();) {
    body.Slide(landing, t);
    if (body.SlidesOnFrames()) {
      co_await engine::NextFrame{};
      t += 2 * engine::Time::DeltaTime();
    } else {
      co_await engine::WaitForFixedUpdate{};
      t += 2 * dt;
    }
  }
  body.Rest();
  co_await engine::WaitForSeconds{body.RestSeconds()};
  body.StandUp();
  co_await engine::WaitForSeconds{body.GetUpSeconds()};
  body.Stood();
}
