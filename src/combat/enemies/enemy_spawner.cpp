/*
 * Turns one set of spawn settings into a configured, inactive enemy and then destroys the spawner.
 * Spawn instantiates the template, files the object in a wave slot or a caller's list, and copies
 * the settings onto its components. The difficulty preset is built after Configure because it
 * takes the defend chance and the attack damage from the configured enemy. Held-back enemies
 * follow the same path later: HoldBackSummons hands their spawners a caller and activates them,
 * and TakeSlot then keeps them out of the waves.
 */
#include "combat/enemies/enemy_spawner.h"

#include <algorithm>

#include "combat/units/combos.h"
#include "combat/enemies/call_enemy_on_health_change.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/enemies/enemy_wave_system.h"
#include "combat/enemies/lerp_object.h"
#include "combat/units/health_system.h"
#include "core/catalogue/inventory.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"

namespace {
// The enumerator's number is the index, so it must be 0, 1 or 2: allTime::slow with 1, 2, 3 reads
// table[2] and gives 3. Reordering an enum would silently change its presets.
template <class E>
float Pick(E value, float a, float b, float c) {
  const float table[] = {a, b, c};
  return table[static_cast<int>(value)];
}

bool Listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

float EnemySpawner::HitRecoverySeconds(allTime t) { return Pick(t, 1, 2, 3); }
float EnemySpawner::WalkSpeedOf(allTime t) { return Pick(t, 2, 2, 1); }
float EnemySpawner::WalkBackwardSpeedOf(allTime t) { return Pick(t, 1.5f, 1, 0.5f); }
float EnemySpawner::AttackIntervalOf(allTime t) { return Pick(t, 1, 2, 3); }
float EnemySpawner::SightOf(allDistance d) { return Pick(d, 18, 12, 7); }

ENEMYTACTIC EnemySpawner::SpawnedTactic(ENEMYTACTIC t) {
  // The three distance-keeping tactics start as ENGAGE; ENGAGE and STANDSTILL pass through
  // unchanged.
  const bool keepsDistance = t == ENEMYTACTIC::KEEPCLOSEDISTANCE || t == ENEMYTACTIC::KEEPMEDIUMDISTANCE ||
                             t == ENEMYTACTIC::KEEPFARDISTANCE;
  return keepsDistance ? ENEMYTACTIC::ENGAGE : t;
}

void EnemySpawner::Start() { Spawn(); }

void EnemySpawner::Spawn() {
  if (spawned_) return;
  // Set before any work, so a second call cannot create a second enemy, even after a failed first
  // one.
  spawned_ = true;
  engine::GameObject* created =
      engine::Templates::Instantiate("Enemies/" + enemy, transform().position(), transform().rotation());
  EnemyAI* ai = created ? created->GetComponent<EnemyAI>() : nullptr;
  if (!ai) {
    engine::Log::Error(engine::Str("spawner ", name(), ": no enemy template for ", enemy));
    engine::Destroy(&gameObject());
    return;
  }
  TakeSlot(*created);
  if (engine::Transform* parent = transform().parent()) created->transform().SetParent(parent);
  // A wave's enemy stays inactive until StartNewWave activates the slots of its wave.
  created->SetActive(false);
  Configure(*ai);
  auto* preset = created->AddComponent<EnemyDifficulty>();
  preset->currentDifficulty = difficulty;
  preset->useCombo = useCombo;
  const Combos* chains = created->GetComponent<Combos>();
  // Only the first chain feeds the preset; an enemy without chains gets an empty attack list.
  const std::vector<DamageObject> attacks =
      chains && !chains->combos.empty() ? chains->combos.front().combo : std::vector<DamageObject>{};
  preset->difficultyLevels = Difficulty::FromBase(health, static_cast<int>(ai->defendChance), attacks);
  preset->Apply();
  if (walkTo) created->AddComponent<LerpObject>()->targetPosition = *walkTo;
  if (summons) HoldBackSummons(*created);
  engine::Destroy(&gameObject());
}

void EnemySpawner::TakeSlot(engine::GameObject& created) {
  // A caller takes precedence: waveNumber and rank are then ignored, and the enemy does not count
  // towards clearing a wave.
  if (CallEnemyOnHealthChange* caller = callEnemy.Get()) {
    caller->enemies.emplace_back(&created);
    return;
  }
  EnemyWaveSystem* waves = EnemyWaveSystem::ins.Get();
  if (!waves) {
    engine::Log::Error(engine::Str("spawner ", name(), ": no wave controller for ", enemy));
    return;
  }
  // Waves and slots grow on demand, so spawners may run in any order. If rank 2 arrives first in
  // an empty wave, three slots exist and 0 and 1 stay null until their spawners fill them; slots
  // still null are pruned by the wave controller.
  if (waveNumber >= static_cast<int>(waves->EnemyWaves.size())) waves->EnemyWaves.resize(waveNumber + 1);
  auto& slots = waves->EnemyWaves[waveNumber].EnemyList;
  if (rank >= static_cast<int>(slots.size())) slots.resize(rank + 1);
  slots[rank] = &created;
}

void EnemySpawner::HoldBackSummons(engine::GameObject& created) const {
  auto* caller = created.AddComponent<CallEnemyOnHealthChange>();
  caller->healthSys = created.GetComponent<HealthSystem>();
  caller->callEnemiesAtHealth = summons->atHealth;
  caller->waitingpos = summons->waitingPos;
  for (const auto& handle : summons->spawners) {
    engine::GameObject* object = handle.Get();
    EnemySpawner* spawner = object ? object->GetComponent<EnemySpawner>() : nullptr;
    if (!spawner) continue;
    // The caller must be set before the activation, because the spawner's Start reads it to decide
    // between the caller's list and a wave.
    spawner->callEnemy = caller;
    object->SetActive(true);
  }
}

void EnemySpawner::Configure(EnemyAI& ai) const {
  ai.SetEnemyTactic(SpawnedTactic(tactic));
  if (Attack_Defense) ai.defendChance = static_cast<float>(*Attack_Defense);
  ai.maxNumOfCoinsRewarded = maxCoinsRewards;
  if (lockCameraPos) ai.lockCameraPos = *lockCameraPos;
  if (HealthSystem* hp = ai.GetComponent<HealthSystem>()) hp->MaxHp = hp->CurrentHp = health;
  const bool staticPickup = Listed(staticPickupObjects, enemy);
  ai.canKick = canKick;
  ai.canPunch = canPunch;
  ai.canGrab = canGrab && !staticPickup;
  ai.canRun = canRun;
  ai.rotationSpeed = 100;
  // "None" or an empty name leaves the template's weapon settings alone. Any other name overwrites
  // them, and if no pick-up name is found the enemy starts unarmed.
  if (weapon != "None" && !weapon.empty()) {
    const Inventory* inventory = Inventory::instance.Get();
    const std::string pickUp = inventory ? inventory->GetPickUpNameFromCurrentWeapon(weapon) : std::string();
    ai.hasWeaponFromStart = !pickUp.empty();
    ai.startWeaponName = pickUp;
  }
  // Runs after the weapon block so that the crate replaces whatever start weapon was chosen there.
  // The type becomes Normal, and hasCrate alone remembers the crate.
  if (ai.curEnemyType == EnemyActions::AllEnemyTypes::Crate) {
    ai.hasWeaponFromStart = true;
    ai.curEnemyType = EnemyActions::AllEnemyTypes::Normal;
    ai.alwaysFollowCrate = false;
    ai.hasCrate = true;
    ai.startWeaponName = "PickupCrateSmash";
  }
  // Replaces the template's damage in every step of every chain. A trigger containing "Kick",
  // matched with its capital, gets kickPower; the rest get punchPower.
  if (Combos* chains = ai.GetComponent<Combos>())
    for (ComboSet& chain : chains->combos)
      for (DamageObject& step : chain.combo)
        step.damage = step.animTrigger.find("Kick") != std::string::npos ? kickPower : punchPower;
  ai.bulletDamage = weaponPower;
  ai.kickDamage = kickPower;
  ai.punchDamage = punchPower;
  ai.canDefendDuringAttack = canDefendDuringAttack;
  ai.hitRecoveryTime = HitRecoverySeconds(hitRecoveryTime);
  ai.KnockdownTimeout = 0.1f;
  ai.originalAttackInterval = AttackIntervalOf(attackInterval);
  ai.sightDistance = SightOf(sightDistance);
  // Characters listed in staticSpeed keep both walking speeds of their template.
  if (!Listed(staticSpeed, enemy)) {
    ai.walkSpeed = WalkSpeedOf(walkSpeed);
    ai.walkBackwardSpeed = WalkBackwardSpeedOf(walkBackwardSpeed);
  }
  ai.AttackPlayerAirborne = attackPlayerAirBourne;
  ai.canHitEnemies = canHitEnemies;
  ai.canHitDestroyableObjects = canHitDestroyableObjects;
  if (canGrabPlayer) ai.canGrabPlayer = *canGrabPlayer;
  ai.canBeGrabbed = canBeGrabbed;
  ai.useCombo = useCombo;
  ai.bossTraits = bossTraits;
  // A boss keeps its own weapon: it neither drops it when struck nor picks up another.
  if (!staticPickup && !ai.isBossAI) ai.canPickUpWeapon = canPickupWeapon;
}
