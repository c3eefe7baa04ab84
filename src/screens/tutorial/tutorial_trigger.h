#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector3.h"

namespace engine {
class GameObject;
}

// A trigger volume of a tutorial level. It deactivates itself (and the trigger it reveals) when it
// starts and is activated later by the level. The hero walking in starts, once, the steps its flags
// name; in level 1 the punch step's trigger then waits for the first wave to be cleared and reveals
// the next trigger, and in level 2 the blast's trigger waits for the sixth wave. A bomber trigger
// shows the bomber's step when it is destroyed.
class TutorialTrigger : public engine::Component {
 public:
  static constexpr int kPunchWave = 0;   // level 1's wave cleared with the punch
  static constexpr int kBomberWave = 5;  // level 2's wave of the suicide bomber

  bool showWhenDestroyed = false;
  bool showPunchTutorial = false, showJumpTutorial = false, finishJumpTutorial = false;
  bool showKickTutorial = false, isCrateIntro = false, isPickUpCrate = false;
  bool isBomberTutorial = false, showBombBlastTuturial = false, isWeaponTutorial = false;
  // The level destroys this trigger once the hero has walked in (a bomber trigger's moment).
  bool destroyOnContact = false;
  bool tutorialComplete = false, tutorialComplete1 = false, tutorialComplete2 = false;
  engine::Handle<engine::GameObject> nextTutorialTrigger;
  engine::Vector3 snapPos;

  // Every tutorial trigger of the world, active or not.
  static std::vector<TutorialTrigger*> All();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Update() override;
  void OnDestroy() override;

 private:
  // True once the wave is cleared; a level without that wave is reported once and never clears it.
  bool WaveCleared(int wave);
  bool reported_ = false;
  bool switchedOff_ = false;  // by the trigger that reveals it, before it started
};
