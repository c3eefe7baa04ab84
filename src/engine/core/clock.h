#pragma once

#include <cstdint>

namespace engine {

// The world's clocks. Game time follows the time scale; real time does not.
struct Clock {
  double gameTime = 0;       // seconds of scaled time since the world started
  double realTime = 0;       // seconds of real time since the world started
  double fixedTime = 0;      // game time of the current or last physics step
  float deltaTime = 0;       // scaled length of the current frame (fixedDeltaTime inside a physics step)
  float realDeltaTime = 0;   // real length of the current frame
  float timeScale = 1;       // 0 freezes game time, physics steps, delayed calls and game-time waits
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame is simulated as this long
  int64_t frameCount = 0;
  int64_t fixedStepCount = 0;
  int64_t endOfFramePass = 0;
  double fixedAccumulator = 0;
  bool inFixedStep = false;
};

// Static view of the current world's clock.
class Time {
 public:
  static double GameTime();
  static double RealTime();
  static double FixedTime();
  // Frame length in game seconds; the physics step length inside FixedUpdate.
  static float DeltaTime();
  static float RealDeltaTime();
  static float FixedDeltaTime();
  static float TimeScale();
  // Negative values are taken as 0.
  static void SetTimeScale(float scale);
  static int64_t FrameCount();
};

}  // namespace engine
