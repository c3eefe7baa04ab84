/*
 * Steps a level through its waves with an index and a flag that tells whether the indexed wave is
 * being fought. Deaths reported to onUnitDestroy and the pruning in Update both shrink the current
 * list, and an empty list leads to WaveCleared. That moves the index and opens the way, but does
 * not activate the next enemies: StartNewWave has to be called for that. Once every list is empty,
 * the LevelComplete coroutine runs to the win.
 */
#include "combat/enemies/enemy_wave_system.h"

#include "combat/camera/cam_slow_motion_delay.h"
#include "combat/camera/camera_follow.h"
#include "combat/enemies/area_collider_trigger.h"
#include "combat/enemies/enemy_actions.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/units/hero_motion.h"
#include "core/flow/game_manager.h"
#include "core/online/events_helper.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_manager.h"
#include "screens/hub/ui_manager.h"
#include "screens/level_end/ui_win.h"
#include "screens/tutorial/hand_pointer.h"

// These names must match the strings given to Invoke in this class.
void EnemyWaveSystem::RegisterMethods(engine::MethodTable& m) {
  m.Add("StartNew", &EnemyWaveSystem::StartNew);
  m.Add("SetEnemyTactics", &EnemyWaveSystem::SetEnemyTactics);
  m.Add("ShowWin", &EnemyWaveSystem::ShowWin);
}

void EnemyWaveSystem::Awake() { ins = this; }

void EnemyWaveSystem::Start() { Invoke("StartNew", 1); }

void EnemyWaveSystem::OnEnable() {
  // Guards against a second subscription, which would report each death twice.
  if (subscribed_) return;
  subscription_ =
      EnemyActions::OnUnitDestroy.Subscribe(this, [this](engine::GameObject* unit) { onUnitDestroy(unit); });
  subscribed_ = true;
}

void EnemyWaveSystem::OnDisable() {
  if (!subscribed_) return;
  EnemyActions::OnUnitDestroy.Unsubscribe(subscription_);
  subscribed_ = false;
}

void EnemyWaveSystem::Update() {
  if (!prepared_) {
    prepared_ = true;
    DisableAllEnemies();
  }
  // The flag is false before the first wave and between waves. Without it, a wave with no enemies
  // would be cleared before it was started.
  if (!waveInPlay_ || currentWave >= static_cast<int>(EnemyWaves.size())) return;
  EnemyWave& wave = EnemyWaves[currentWave];
  wave.RemoveMissing();
  if (wave.waveComplete()) WaveCleared();
}

void EnemyWaveSystem::DisableAllEnemies() {
  for (EnemyWave& wave : EnemyWaves) {
    // Pruning first is what allows the loop below to use each handle without a null check.
    wave.RemoveMissing();
    for (const auto& enemy : wave.EnemyList) enemy->SetActive(false);
  }
}

void EnemyWaveSystem::StartNew() {
  currentWave = 0;
  UpdateAreaColliders();
  StartNewWave();
}

void EnemyWaveSystem::StartNewWave() {
  if (currentWave >= static_cast<int>(EnemyWaves.size())) return;
  for (const auto& enemy : EnemyWaves[currentWave].EnemyList)
    if (enemy) enemy->SetActive(true);
  waveInPlay_ = true;
  if (auto* pointer = engine::World::Current().FindObjectOfType<HandPointer>())
    pointer->DeActivateHandPointer();
  // Refreshes the manager's active list shortly after the activation, so that it includes the
  // enemies of this wave.
  Invoke("SetEnemyTactics", 0.1f);
}

void EnemyWaveSystem::UpdateAreaColliders() {
  const int count = static_cast<int>(EnemyWaves.size());
  // The gate belongs to the wave just cleared: with currentWave at 1, the box of wave 0 opens. At
  // 0 there is no earlier wave and nothing to open.
  if (currentWave > 0 && currentWave <= count)
    if (engine::GameObject* gate = EnemyWaves[currentWave - 1].AreaCollider.Get()) {
      for (auto* look : gate->GetComponentsInChildren<engine::MeshRenderer>(true)) look->SetEnabled(false);
      if (auto* box = gate->GetComponent<engine::BoxCollider>()) {
        // As a trigger the box no longer blocks the way and reports what enters it instead.
        box->isTrigger = true;
        box->SetEnabled(true);
      }
      // A repeated call finds the component and does not add a second one.
      if (!gate->GetComponent<AreaColliderTrigger>())
        gate->AddComponent<AreaColliderTrigger>()->waveSystem = this;
      // The way on is open: a level with a pointing hand shows it.
      if (auto* pointer = engine::World::Current().FindObjectOfType<HandPointer>())
        pointer->ActivateHandPointer();
    }
  // Past the last wave, or for a wave without a box, the camera's area is set to null.
  engine::GameObject* area = currentWave < count ? EnemyWaves[currentWave].AreaCollider.Get() : nullptr;
  if (area) area->SetActive(true);
  if (auto* follow = engine::World::Current().FindObjectOfType<CameraFollow>())
    follow->CurrentAreaCollider = area ? area->GetComponent<engine::BoxCollider>() : nullptr;
  const GameManager* level = GameManager::instance.Get();
  if (level && level->thisChapterNumber == 0 && level->thisLevelNumber == 1 && currentWave == 2)
    EventsHelper::LogEventOnce("wave01_tutorial01_complete");
}

void EnemyWaveSystem::onUnitDestroy(engine::GameObject* unit) {
  if (currentWave >= static_cast<int>(EnemyWaves.size())) return;
  EnemyWave& wave = EnemyWaves[currentWave];
  // The unit is removed by id, whether or not its object is already being destroyed; the sweep
  // after it drops other entries that are gone.
  wave.RemoveEnemyFromWave(unit);
  wave.RemoveMissing();
  if (wave.waveComplete()) WaveCleared();
}

void EnemyWaveSystem::WaveCleared() {
  // Cleared before the index moves, so Update leaves the next wave alone until StartNewWave sets
  // the flag again.
  waveInPlay_ = false;
  currentWave += 1;
  // Looks at the lists, not at the index, so trailing empty waves are skipped: with three waves
  // and the last one empty, clearing the second completes the level.
  if (!allWavesCompleted()) {
    UpdateAreaColliders();
    return;
  }
  // The completion sequence starts once, even if another death or sweep leads here again.
  if (completing_) return;
  completing_ = true;
  if (GameManager* level = GameManager::instance.Get()) level->lastEnemyKilled = true;
  engine::Log::Info("Game win finally");
  StartCoroutine(LevelComplete(), "LevelComplete");
}

bool EnemyWaveSystem::allWavesCompleted() const {
  for (const EnemyWave& wave : EnemyWaves)
    if (!wave.waveComplete()) return false;
  return true;
}

void EnemyWaveSystem::SetEnemyTactics() { EnemyManager::getActiveEnemies(); }

engine::Routine EnemyWaveSystem::LevelComplete() {
  co_await engine::WaitForSeconds{0};
  if (activateSlowMotionOnLastHit)
    if (engine::Camera* camera = engine::Camera::main())
      if (auto* slow = camera->GetComponent<CamSlowMotionDelay>()) {
        slow->StartSlowMotionDelay(effectDuration);
        // The wait applies only when the main camera has the slow-motion component; otherwise the
        // sequence goes on at once.
        co_await engine::WaitForSeconds{effectDuration};
      }
  if (loadNewLevel) {
    // A successful load ends the routine here, so neither the walk-on nor the win screen follows.
    if (!levelName.empty() && engine::SceneManager::LoadScene(levelName)) co_return;
    // A level must end somehow: without the scene to go on to, it is won.
    engine::Log::Error(engine::Str("wave controller: no scene \"", levelName, "\" to load; the level is won"));
  }
  // Without the in-level interface the walk-on and the win still run, so a level can always be won.
  if (UIManager* hub = UIManager::instance.Get()) hub->DisableAllScreens();
  gameObject().SetActive(false);
  if (auto* walker = engine::World::Current().FindObjectOfType<HeroMotion>()) walker->StartAutoWalk();
  Invoke("ShowWin", 2);
}

void EnemyWaveSystem::ShowWin() {
  // The level is won even without an interface, since each part checks only its own object.
  if (GameManager* level = GameManager::instance.Get()) level->WinLevel();
  if (UIManager* hub = UIManager::instance.Get())
    if (UIWin* win = hub->WinUI()) win->OnEnterAnimation();
  for (engine::GameObject* hero : engine::GameObject::FindGameObjectsWithTag("Player")) engine::Destroy(hero);
}
