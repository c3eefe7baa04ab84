/*
 * Starts tutorial steps from places in the level and from cleared waves. OnTriggerEnter runs the
 * flagged steps when the player walks in, Update polls the wave system for two later steps, and
 * OnDestroy starts the bomber's. Every step goes through Tutorial::instance, and without a live
 * tutorial none is shown. Start must have run for a trigger to hide itself and mark the one it
 * reveals.
 */
#include "screens/tutorial/tutorial_trigger.h"

#include "combat/enemies/enemy_wave_system.h"
#include "core/flow/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "screens/tutorial/tutorial.h"

std::vector<TutorialTrigger*> TutorialTrigger::All() {
  std::vector<TutorialTrigger*> all;
  for (engine::GameObject* object : engine::World::Current().Objects())
    for (TutorialTrigger* trigger : object->GetComponents<TutorialTrigger>()) all.push_back(trigger);
  return all;
}

void TutorialTrigger::Start() {
  // A trigger switched off by the one before it starts only when revealed, and then stays on.
  if (switchedOff_) return;
  gameObject().SetActive(false);
  if (engine::GameObject* next = nextTutorialTrigger.Get()) {
    next->SetActive(false);
    // The mark goes on every trigger of that object, since each has its own Start that would
    // switch the object off again.
    for (TutorialTrigger* revealed : next->GetComponents<TutorialTrigger>()) revealed->switchedOff_ = true;
  }
}

void TutorialTrigger::OnTriggerEnter(engine::Collider& other) {
  if (tutorialComplete || !other.CompareTag("Player")) return;
  Tutorial* tutorial = Tutorial::instance.Get();
  engine::Log::Info("Showing tutorial");
  if (tutorial) {
    if (showPunchTutorial) tutorial->ShowPunchTutorial();
    if (showJumpTutorial) tutorial->ShowJumpTutorial();
    if (finishJumpTutorial) tutorial->FinishJumpTutorial();
    if (showKickTutorial) tutorial->ShowKickTutorial();
    if (isCrateIntro) tutorial->ShowCrateIntro();
    if (isPickUpCrate) tutorial->ShowPickUpCrateTutorial();
    if (isWeaponTutorial) {
      tutorial->ShowWeaponIntro();
      other.transform().SetLocalPosition(snapPos);
      // All() includes this trigger, so it goes inactive too, after the hero has been moved to
      // snapPos.
      for (TutorialTrigger* trigger : All()) trigger->gameObject().SetActive(false);
    }
  }
  // Set even when no tutorial is live, so a later entry does not try again.
  tutorialComplete = true;
  if (destroyOnContact) engine::Destroy(&gameObject());
}

void TutorialTrigger::Update() {
  const GameManager* level = GameManager::instance.Get();
  Tutorial* tutorial = Tutorial::instance.Get();
  if (!level || !tutorial) return;
  // tutorialComplete1 is separate from tutorialComplete, so clearing the wave counts whether or
  // not the hero has entered the volume.
  if (level->thisLevelNumber == 1 && showPunchTutorial && !tutorialComplete1 && WaveCleared(kPunchWave)) {
    tutorial->ShowMoveWithoutTutorial();
    if (engine::GameObject* next = nextTutorialTrigger.Get()) next->SetActive(true);
    tutorialComplete1 = true;
    gameObject().SetActive(false);
  } else if (level->thisLevelNumber == 2 && showBombBlastTuturial && !tutorialComplete2 &&
             WaveCleared(kBomberWave)) {
    tutorial->BomberExplodeTutorial();
    tutorialComplete2 = true;
    gameObject().SetActive(false);
  }
}

bool TutorialTrigger::WaveCleared(int wave) {
  const EnemyWaveSystem* waves = EnemyWaveSystem::ins.Get();
  if (!waves) return false;
  // Waves count from 0: with five waves, index 5 is out of range and the log speaks of wave 6.
  // Update asks again and again, so reported_ keeps the error to one line.
  if (wave >= static_cast<int>(waves->EnemyWaves.size())) {
    if (!reported_)
      engine::Log::Error(engine::Str("tutorial trigger: the level has ", waves->EnemyWaves.size(),
                                     " waves, so the step waiting for wave ", wave + 1, " never comes"));
    reported_ = true;
    return false;
  }
  return waves->EnemyWaves[static_cast<size_t>(wave)].EnemyList.empty();
}

void TutorialTrigger::OnDestroy() {
  if (showWhenDestroyed && isBomberTutorial)
    if (Tutorial* tutorial = Tutorial::instance.Get()) tutorial->ShowBomberTutorial();
}
