#pragma once

#include <string_view>

namespace engine {

// The motions a figure can show; animation state names map onto them.
enum class FigureMotion {
  Idle,
  Walk,
  Run,
  Jump,
  Punch,
  Kick,
  Hit,
  KnockedDown,
  Grab,
  Throw,
  WeaponSwing,
  Death
};

// Joint angles of a figure in degrees, and its hip lift in metres (at scale 1). Limb swings are
// forward-positive; index 0 is the left side, 1 the right.
struct FigurePose {
  float lift = 0;  // pelvis height change
  float lean = 0;  // torso pitch forward
  float lay = 0;   // whole body tipped backwards (90: lying on the back)
  float head = 0;  // nod forward
  float shoulder[2] = {0, 0};
  float armSpread[2] = {0, 0};  // arm raised sideways
  float elbow[2] = {0, 0};      // forearm bend forward
  float hip[2] = {0, 0};
  float knee[2] = {0, 0};  // shin bend backward

  // The motion shown for an animation state name: matched by words in it ("Punch1" is Punch,
  // "KnockDown_Up" is KnockedDown); unknown names are Idle.
  static FigureMotion MotionFor(std::string_view state);
  // The pose of a motion at normalised time t (wrapped into 0..1 for looping motions, clamped otherwise).
  static FigurePose Of(FigureMotion motion, float t);
  static FigurePose For(std::string_view state, float t) { return Of(MotionFor(state), t); }
};

}  // namespace engine
