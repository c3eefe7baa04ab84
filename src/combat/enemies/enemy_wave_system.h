#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/enemies/enemy_wave.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"
#include "engine/core/routine.h"

// The wave controller of a level: hides every wave's enemies at load, starts the first wave, opens
// the gate to the next wave when one is cleared and wins the level after the last one.
// Starts in two phases: the spawners fill their slots in their Start; the controller's first Update,
// which comes after every Start of that frame, prunes the empty slots and hides the enemies. The first
// wave starts 1 s after the controller's Start.
class EnemyWaveSystem : public engine::Component {
 public:
  static inline engine::Handle<EnemyWaveSystem> ins;

  int MaxAttackers = 3;
  std::vector<EnemyWave> EnemyWaves;
  int currentWave = 0;
  bool activateSlowMotionOnLastHit = false;
  float effectDuration = 1.5f;
  bool loadNewLevel = false;
  std::string levelName;

  static void RegisterMethods(engine::MethodTable& methods);
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // Prunes and hides the waves on its first call. Ends a wave that holds no live enemy: one that started
  // empty or whose enemies were destroyed without dying (kill volumes), so the level can always be won.
  void Update() override;

  // Drops the empty slots of every wave and deactivates every listed enemy.
  void DisableAllEnemies();
  void StartNew();
  // Activates the current wave's enemies.
  void StartNewWave();
  // The cleared wave's box becomes a gate, the current box is activated and given to the camera.
  void UpdateAreaColliders();
  // Listener of EnemyActions::OnUnitDestroy.
  void onUnitDestroy(engine::GameObject* unit);
  bool allWavesCompleted() const;
  void SetEnemyTactics();
  engine::Routine LevelComplete();
  // Wins the level and removes the hero.
  void ShowWin();
  // The current wave is in play (its enemies were activated) and not yet cleared.
  bool waveInPlay() const { return waveInPlay_; }

 private:
  void WaveCleared();
  uint64_t subscription_ = 0;
  bool subscribed_ = false;
  bool waveInPlay_ = false;
  bool completing_ = false;
  bool prepared_ = false;
};
