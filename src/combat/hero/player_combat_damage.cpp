/*
 * Turns blows, knockdowns and shots into blocks, health loss and reactions, and carries the hero
 * through death and revive. Hit filters a blow by state, then blocks it, or takes health and picks
 * a stagger or a knockdown from the count of recent hits. Death stops what is running on the hero
 * and leads to the death screen event; RevivePlayer starts the way back, DelayRevive restores the
 * hero, and EnableAllAI returns controls and enemies. Delayed steps use both Invoke and
 * coroutines, which CancelInvoke and StopAllCoroutines clear separately.
 */
#include "combat/camera/cam_shake.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/hero/player_combat.h"
#include "combat/hero/player_movement.h"
#include "combat/units/enemy_unit.h"
#include "combat/units/health_system.h"
#include "combat/units/unit_animator.h"
#include "core/audio/audio_manager.h"
#include "core/audio/global_audio_player.h"
#include "core/flow/game_manager.h"
#include "core/online/ads_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"
#include "screens/hub/ui_game.h"
#include "screens/hub/ui_manager.h"

namespace {
void PlaySound(AudioManager::AllSounds sound) {
  if (AudioManager::instance) AudioManager::instance->PlayOneShot(sound);
}
bool LastEnemyKilled() { return GameManager::instance && GameManager::instance->lastEnemyKilled; }
void ShowControls(bool show) {
  if (UIManager* hub = UIManager::instance.Get()) hub->ShowInGameControls(show);
}
void ShowCountdown(bool show) {
  if (UIManager* hub = UIManager::instance.Get()) hub->ShowCountdown(show);
}
}  // namespace

void PlayerCombat::Hit(DamageObject& d) {
  if (LastEnemyKilled() || state() == UNITSTATE::PICKUPITEM || knocked) return;
  // A start-up boost still unspent swallows this blow: no damage or reaction follows, the boost
  // starts and the flag is used up.
  if (GameConstants::gotStartUpBoost.Get()) {
    BoostUp();
    GameConstants::gotStartUpBoost = false;
    return;
  }
  // The attack fields are reset ahead of the hittable-state check, so even a blow that is then
  // ignored resets them.
  attackNum = 0;
  playerReadyToWalk = true;
  ResetTrigger();
  lastAttackTime = 0;
  if (!Contains(HitableStates, state())) return;
  // Drops the GoToIdle left by an earlier hit. With hits at 0 and 0.6 s, the old call would force
  // idle at 1 s instead of 1.6 s and cut the second reaction short.
  CancelInvoke();
  if (animator) animator->SetAnimatorBool("Grabbed", false);  // the hero's controller holds it as a flag
  CamShake::ShakeMain(0.1f);
  const bool facing = d.inflictor && isFacingTarget(*d.inflictor);
  // A block needs the hero turned to the inflictor unless blockAttacksFromBehind is set, and
  // DefenceOverride beats it either way. A blow without an inflictor counts as not faced.
  if (state() == UNITSTATE::DEFEND && !d.DefenceOverride && (facing || blockAttacksFromBehind)) {
    Defend(d);
    return;
  }
  if (animator) animator->SetAnimatorBool("Defend", false);
  // A hit ends the hero's own hit pause; it leaves other time-scale changes (and a pause) alone.
  hitPause_.End();
  UpdateHitCounter();
  LastHitTime = Now();
  if (animator) animator->ShowHitEffect();
  if (auto* health = GetComponent<HealthSystem>()) {
    if (currentWeapon) StartCoroutine(DropCurrentWeapon(0), "DropCurrentWeapon");
    LeaveGrab();
    if (!isRageOn) rage = 0;
    if (GameManager* level = GameManager::instance.Get()) {
      // d is the caller's object, so the damage of 1 stays in it after Hit returns.
      if (level->thisChapterNumber == 0) d.damage = 1;
      level->CalculateRealtimeScore();
    }
    health->SubstractHealth(d.damage);
    PlaySound(playerGender == Gender::MALE ? AudioManager::AllSounds::MALEHURT
                                           : AudioManager::AllSounds::FEMALEHURT);
    // A hero out of health gets no stagger or knockdown, which would set a new state or start a
    // new sequence on top of the death.
    if (health->CurrentHp == 0) return;
  }
  // With the default knockdownHitCount of 3, the first two hits of a quick series stagger and the
  // third knocks down. An airborne hero, or one struck by a knockDown blow, goes down at once.
  if (hitKnockDownCount < knockdownHitCount && IsGrounded() && !d.knockDown) {
    GetHit();
    SetVelocity(engine::Vector3::zero());
    SetState(UNITSTATE::HIT);
    Invoke("GoToIdle", 1);
  } else {
    hitKnockDownCount = 0;
    RestartKnockDown(d.inflictor.Get());
    GlobalAudioPlayer::PlaySFX(d.hitSFX);
  }
}

// Ignored outside DefendStates. Letting go returns to idle only from DEFEND, so a late release
// does not interrupt a hero who is already walking or running.
void PlayerCombat::Defend(bool defend) {
  if (!Contains(DefendStates, state())) return;
  if (animator) animator->SetAnimatorBool("Defend", defend);
  if (defend) {
    TurnToDir(currentDirection);
    SetVelocity(engine::Vector3::zero());
    SetState(UNITSTATE::DEFEND);
    if (animator) animator->SetAnimatorBool("Run", false);
  } else if (state() == UNITSTATE::DEFEND) {
    SetState(UNITSTATE::IDLE);
  }
}

void PlayerCombat::Defend(const DamageObject& d) {
  if (animator) animator->ShowDefendEffect();
  PlaySound(AudioManager::AllSounds::DEFEND);
  const bool facing = d.inflictor && isFacingTarget(*d.inflictor);
  if (animator) animator->AddForce(facing ? -hitKnockBackForce : hitKnockBackForce);
}

// Left counts as facing larger x: a hero at x 2 turned Left faces a target at 5, and turned Right
// faces one at 0. A target at exactly the same x is faced in neither direction.
bool PlayerCombat::isFacingTarget(const engine::GameObject& g) const {
  const float gx = g.transform().position().x, x = transform().position().x;
  return currentDirection == DIRECTION::Left ? gx > x : gx < x;
}

// A hit extends the series when it comes less than hitKnockDownResetTime (2 s) after the previous
// one. A fresh series at 10, 11.5 and 13 s counts 1, 2, 3; one more at 15 s is exactly 2 s later
// and starts again from 1.
void PlayerCombat::UpdateHitCounter() {
  hitKnockDownCount =
      Now() - LastHitTime < static_cast<float>(hitKnockDownResetTime) ? hitKnockDownCount + 1 : 1;
  LastHitTime = Now();
}

void PlayerCombat::GoToIdle() {
  knocked = false;
  SetState(UNITSTATE::IDLE);
}

void PlayerCombat::ForceIdle() {
  if (enabled() && animator) animator->SetAnimatorTrigger("ForceIdle");
}

void PlayerCombat::GetHit() {
  if (animator) animator->SetAnimatorTrigger(engine::Random::Range(1, 3) == 1 ? "Hit1" : "Hit2");
}

// Unlike Hit, this takes no health and asks for no hittable state. Clearing the count makes the
// next blow start a new series.
void PlayerCombat::Knockdown(engine::GameObject* inflictor) {
  engine::Log::Info(engine::Str("player got hit from ", inflictor ? inflictor->name : std::string("nobody")));
  if (LastEnemyKilled() || knocked) return;
  if (currentWeapon) StartCoroutine(DropCurrentWeapon(0), "DropCurrentWeapon");
  hitKnockDownCount = 0;
  if (animator) animator->SetAnimatorBool("Defend", false);
  RestartKnockDown(inflictor);
  GlobalAudioPlayer::PlaySFXAtPosition("HeavyHit", transform().position() + engine::Vector3::up());
  PlaySound(playerGender == Gender::MALE ? AudioManager::AllSounds::MALEHURT
                                         : AudioManager::AllSounds::FEMALEHURT);
}

void PlayerCombat::ProjectileDamage(engine::GameObject* source, int damage) {
  // The same guards as a blow: nothing lands on a hero lying down, picking up, out of the hittable
  // states, or once the level's last enemy is down (a late shot would start a death over the win).
  if (LastEnemyKilled() || state() == UNITSTATE::PICKUPITEM || knocked) return;
  if (!Contains(HitableStates, state())) return;
  if (state() == UNITSTATE::DEFEND && source && isFacingTarget(*source)) return;
  if (currentWeapon) StartCoroutine(DropCurrentWeapon(0), "DropCurrentWeapon");
  if (animator) animator->SetAnimatorInt("HasCrate", 0);
  LeaveGrab();
  if (auto* health = GetComponent<HealthSystem>()) health->SubstractHealth(damage);
}

// The running sequence is stopped first so that two do not drive the hero at once.
void PlayerCombat::RestartKnockDown(engine::GameObject* inflictor) {
  StopCoroutine("KnockDownSequence");
  StartCoroutine(KnockDownSequence(inflictor), "KnockDownSequence");
}

void PlayerCombat::Death() {
  if (isDead) return;
  EnemyManager::DisableAllEnemyAIs();
  isDead = true;
  // The stops must come before the starts below, or they would also cancel the boost revert, the
  // heartbeat and the death screen. The boost's own timer ends here too, so the zero-delay
  // RevertBoostEffect has to undo its music speed, tint and invincibility.
  StopAllCoroutines();
  if (animator) animator->StopAllCoroutines();
  CancelInvoke();
  SetVelocity(engine::Vector3::zero());
  if (animator) animator->SetAnimatorBool("Death", true);
  EnemyManager::PlayerHasDied();
  StartCoroutine(RevertBoostEffect(0), "RevertBoostEffect");
  const int revives = GameManager::instance ? GameManager::instance->reviveCount : 0;
  AdsManager* ads = AdsManager::instance.Get();
  const bool videoReady = ads && ads->CheckIfRewardedAdIsLoaded();
  // The revive is offered once per level run, when a video is ready (in a developer build always).
  if (revives > 0 || (!videoReady && !developerMode)) {
    StartCoroutine(LoseLevel(), "LoseLevel");
  } else {
    Invoke("PlayHeartBeat", 3.2f);
    PlaySound(AudioManager::AllSounds::DEATH);
    StartCoroutine(ReStartLevel(), "ReStartLevel");
  }
}

void PlayerCombat::ShowDeathScreen(bool revive) {
  if (onDeathScreen.count() > 0) onDeathScreen.Invoke(revive);
}

// With no listener this ends after one frame. ShowDeathScreen checks the listeners again because
// the last one may have gone during the 1.3 s wait.
engine::Routine PlayerCombat::LoseLevel() {
  co_await engine::NextFrame{};
  if (onDeathScreen.count() == 0) co_return;
  co_await engine::WaitForSeconds{1.3f};
  ShowDeathScreen(false);
}

engine::Routine PlayerCombat::ReStartLevel() {
  co_await engine::NextFrame{};
  if (onDeathScreen.count() == 0) co_return;
  co_await engine::WaitForSeconds{1.3f};
  ShowDeathScreen(true);
}

void PlayerCombat::PlayHeartBeat() {
  if (isDead) PlaySound(AudioManager::AllSounds::DEATH);
}

// Only prepares the comeback: isDead holds until DelayRevive clears it 0.5 s later, and
// isRevivingPlayer until SafeEnableAI has waited out its delay. Ordinary enemies are knocked down
// meanwhile; bosses are passed over.
void PlayerCombat::RevivePlayer() {
  rage = 0;
  ShowControls(false);
  const int revives = GameManager::instance ? GameManager::instance->reviveCount : 0;
  if (revives <= 0) PlaySound(AudioManager::AllSounds::REVIVE);
  if (reviveSpawnPoint) {
    transform().SetPosition(reviveSpawnPoint->transform().position());
    if (rb) rb->SetVelocity(engine::Vector3::zero());
  }
  isRevivingPlayer = true;
  ShowCountdown(true);
  // The registry was emptied at the death; the surviving enemies are registered again so that
  // grabs, ground attacks and the calls below reach them.
  EnemyManager::RebuildFromScene();
  for (const auto& object : *EnemyManager::activeEnemies)
    if (auto* enemy = object ? object->GetComponent<EnemyUnit>() : nullptr; enemy && !enemy->IsBoss()) {
      enemy->Knockdown(&gameObject());
      enemy->SetAIEnabled(false);
    }
  ShowControls(false);
  isInvincible = true;
  StartCoroutine(DelayRevive(), "DelayRevive");
}

engine::Routine PlayerCombat::DelayRevive() {
  co_await engine::WaitForSeconds{0.5f};
  PlaySound(AudioManager::AllSounds::REVIVE);
  engine::Log::Info("DelayRevive");
  isInvincible = true;
  SetState(UNITSTATE::IDLE);
  isDead = false;
  if (playerMovement) playerMovement->isDead = false;
  if (animator) {
    animator->SetAnimatorFloat("MovementSpeed", 0);
    animator->SetAnimatorBool("Death", false);
    animator->SetAnimatorTrigger("Revive");
  }
  if (auto* health = GetComponent<HealthSystem>()) health->AddHealth(health->MaxHp);
  if (engine::Templates::Exists("ReviveEffect"))
    engine::Templates::Instantiate("ReviveEffect", transform().position());
  EnemyManager::SetAllEnemyAIs(false, false);
  // Controls and enemy AI return 1 s from here, 1.5 s after RevivePlayer. SafeEnableAI repeats the
  // work at 1.2 s as a coroutine, so it still happens when a CancelInvoke, such as the one in Hit,
  // drops the first call.
  Invoke("EnableAllAI", 1);
  StartCoroutine(SafeEnableAI(1.2f), "SafeEnableAI");
}

void PlayerCombat::EnableAllAI() {
  engine::Log::Info("Enable all ai");
  if (UIManager* hub = UIManager::instance.Get())
    if (UIGame* hud = hub->GameUI()) hud->Refresh();
  knocked = false;
  isInvincible = false;
  ShowControls(true);
  ShowCountdown(false);
  EnemyManager::SetAllEnemyAIs(true, true);
  EnableAllAIBosses();
}

void PlayerCombat::EnableAllAIBosses() {
  for (const auto& object : *EnemyManager::enemyList)
    if (auto* enemy = object ? object->GetComponent<EnemyUnit>() : nullptr; enemy && enemy->IsBoss()) {
      enemy->SetAIEnabled(true);
      return;
    }
}

engine::Routine PlayerCombat::SafeEnableAI(float delay) {
  co_await engine::WaitForSeconds{delay};
  engine::Log::Info("Enable all ai safe");
  isRevivingPlayer = false;
  EnableAllAI();
  EnableAllAIBosses();
  isInvincible = false;
}

void PlayerCombat::Pause(bool) {
  ShowControls(false);
  ShowCountdown(true);
  EnemyManager::SetAllEnemyAIs(false, true);
  // Drops an EnableAllAI still pending from a revive or an earlier pause, which could wake the
  // enemies before the 0.3 s set below.
  CancelInvoke("EnableAllAI");
  StartCoroutine(SafeEnableAI(0.4f), "SafeEnableAI");
  Invoke("EnableAllAI", 0.3f);
}
