#pragma once

#include <vector>

namespace engine {

class Animator;
class World;

// The world service that advances every enabled Animator once per frame, in the AfterUpdate phase:
// Normal ones by the frame's game time, UnscaledTime ones by its real time. Installed by the first
// Animator enabled in a world; animators join on enable and leave on disable.
class AnimationSystem {
 public:
  explicit AnimationSystem(World& world);
  ~AnimationSystem();
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  // The world's system, installed on first use.
  static AnimationSystem& Of(World& world);

  void Add(Animator& animator);
  void Remove(Animator& animator);
  // Advances the animators enabled when the step begins, in the order they were enabled.
  void Step(float gameDelta, float realDelta);
  int count() const { return live_; }

 private:
  void Compact();

  World& world_;
  int hook_;
  std::vector<Animator*> animators_;  // nullptr where one left during a step
  int live_ = 0;
  bool stepping_ = false;
};

}  // namespace engine
