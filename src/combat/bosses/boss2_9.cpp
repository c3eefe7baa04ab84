/*
 * Runs the fight as one long routine, Fire, which Update starts when the hero comes into range.
 * Fire waits in turn for Sweep, a reload, ChangeStation and, at low hit points, CallMissiles.
 * curState keeps this to one cycle at a time: IDLE may start it, SHOOTING means it is running,
 * OTHER is final. The laser object's active flag doubles as the shield, which Update copies to the
 * body. Stopping the routines midway skips their own tidying, so OnDisable and Die hide the laser
 * and the markers themselves.
 */
#include "combat/bosses/boss2_9.h"

#include <cmath>

#include "combat/bosses/boss_hit_points.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/hero/player_combat.h"
#include "combat/units/health_system.h"
#include "combat/units/physics_layers.h"
#include "combat/weapons/projectile.h"
#include "combat/weapons/weapon.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"

namespace {
constexpr const char* kBullet = "ProjectileBulletAI";
constexpr const char* kMissile = "MissileBoss";
// The laser stops on the walls, the floor and the hero.
constexpr int kLaserMask = (1 << PhysicsLayers::kEnvironment) | (1 << PhysicsLayers::kHero) |
                           (1 << PhysicsLayers::kDefault);

UnitAnimator* Animator(EnemyAI& ai) { return ai.animator.Get(); }
void Trigger(EnemyAI& ai, const std::string& name) {
  if (UnitAnimator* a = Animator(ai)) a->SetAnimatorTrigger(name);
}
void Bool(EnemyAI& ai, const std::string& name, bool value) {
  if (UnitAnimator* a = Animator(ai)) a->SetAnimatorBool(name, value);
}
void Float(EnemyAI& ai, const std::string& name, float value) {
  if (UnitAnimator* a = Animator(ai)) a->SetAnimatorFloat(name, value);
}
// Returns a reference, so an empty list needs a string that outlives the call; the static provides
// it.
const std::string& FirstAttack(const EnemyAI& ai) {
  static const std::string none;
  return ai.AttackList.empty() ? none : ai.AttackList[0].animTrigger;
}
float Now() { return static_cast<float>(engine::Time::GameTime()); }
}  // namespace

void Boss2_9::Start() {
  if (!myEnemy) myEnemy = GetComponent<EnemyAI>();
  if (!myHealth) myHealth = GetComponent<HealthSystem>();
  ShowLaser(false);
  Arm();
  if (HealthSystem* hp = myHealth.Get())
    ApplyBossHitPoints(*hp, BossStatsFor(EnemyActions::AllEnemyTypes::Boss_2_9, CurrentHeroLevels()).hitPoints);
  // The spot it starts on becomes the far station. This is a local x, so the station tests and the
  // walk compare local positions as well.
  farStationX_ = transform().localPosition().x;
  if (engine::GameObject* spots = missileSpots.Get()) {
    // Detached, so the missile points do not travel with the boss when it walks.
    spots->transform().SetParent(nullptr);
    spots->transform().SetPosition(transform().position());
    spots->transform().SetRotation(engine::Quaternion::identity());
  }
  if (engine::GameObject* hero = engine::GameObject::FindWithTag("Player"))
    if (auto* combat = hero->GetComponentInParent<PlayerCombat>()) {
      hero_ = combat;
      playerhealth = combat->GetComponent<HealthSystem>();
    }
  // Set from the hero's own value, so a second start never doubles it again.
  if (PlayerCombat* hero = hero_.Get()) {
    // Zero means no value is held. With a hero value of 5, the first start stores 5 and writes 10;
    // a second one finds 5 stored and writes 10 again, not 20.
    if (heroKnockback_ == 0) heroKnockback_ = hero->KnockbackForce;
    hero->KnockbackForce = 2 * heroKnockback_;
  }
}

void Boss2_9::OnDestroy() { RestoreKnockback(); }

// Clears the stored value after use, so when Die has already run, OnDestroy writes nothing more to
// the hero.
void Boss2_9::RestoreKnockback() {
  if (PlayerCombat* hero = hero_.Get(); hero && heroKnockback_ > 0) hero->KnockbackForce = heroKnockback_;
  heroKnockback_ = 0;
}

// A fresh "Bullet" record: thrown and shot, with the body's bullet damage.
void Boss2_9::Arm() {
  EnemyAI* ai = myEnemy.Get();
  if (!ai) return;
  auto bullet = std::make_shared<Weapon>();
  bullet->weaponName = "Bullet";
  bullet->isThrowWeapon = bullet->isShootWeapon = true;
  bullet->damageObject = DamageObject(ai->bulletDamage, &gameObject());
  ai->currentWeapon = bullet;
}

// A missing health component counts as dead, which makes Fire end its cycle.
bool Boss2_9::HeroAlive() const {
  const HealthSystem* hp = playerhealth.Get();
  return hp && hp->CurrentHp > 0;
}

// Without a hero the distance is huge, so the wake test and the close-reach tests fail and callers
// need no null check.
float Boss2_9::HeroDistance() const {
  const PlayerCombat* hero = hero_.Get();
  return hero ? engine::Vector3::Distance(transform().position(), hero->transform().position()) : 1e9f;
}

void Boss2_9::ShowLaser(bool show) {
  if (engine::GameObject* line = attackLine.Get()) line->SetActive(show);
  if (engine::GameObject* effect = groundEffect.Get()) effect->SetActive(show);
}

void Boss2_9::Update() {
  EnemyAI* ai = myEnemy.Get();
  const HealthSystem* hp = myHealth.Get();
  if (!ai || !hp || curState == allStates::OTHER) return;
  if (hp->CurrentHp <= 0) return Die();
  // Blows land on it only while its laser is off.
  const engine::GameObject* line = attackLine.Get();
  // Rewritten each frame until death, so a value set elsewhere lasts no longer than the next
  // Update. Without an attackLine the body stays open to blows.
  ai->isInvincible = line && line->activeSelf();
  if (curState == allStates::IDLE && ai->enableAI) {
    const float d = HeroDistance();
    if (d < kWakeFar && d > kWakeNear) {
      // Leaving IDLE keeps the next frame from starting a second Fire. Both bounds are exclusive:
      // a hero at 5 wakes it, one at exactly 1.5 or 10 does not.
      curState = allStates::SHOOTING;
      StartCoroutine(Fire(), "Fire");
    }
  }
  DrawLaser();
}

void Boss2_9::DrawLaser() {
  engine::GameObject* start = lazerStart.Get();
  engine::MeshRenderer* beam = lazer.Get();
  const engine::GameObject* line = attackLine.Get();
  if (!start || !beam || !line || !line->activeSelf()) return;
  engine::RaycastHit hit;
  const engine::Vector3 from = start->transform().position();
  // When the ray meets nothing, the beam and the ground effect keep their last length and place.
  if (!engine::Physics::Raycast(from, start->transform().right(), engine::Physics::kInfinity, kLaserMask, &hit,
                                engine::QueryTriggers::Ignore, &gameObject()))
    return;
  if (engine::GameObject* effect = groundEffect.Get()) effect->transform().SetPosition(hit.point);
  // The beam is a thin bar along the laser's own right axis, from its start to what it meets.
  beam->size.x = hit.distance;
  // The bar is centred on its position, so it moves out by half its length: a hit at 6 gives a bar
  // 6 long centred at 3.
  beam->transform().SetLocalPosition({hit.distance / 2, 0, 0});
}

// The body's facing is 1 along +x; its forward axis points along z, towards (0, 0, facing).
void Boss2_9::TurnToDirection() {
  EnemyAI* ai = myEnemy.Get();
  const PlayerCombat* hero = hero_.Get();
  if (!ai || !hero) return;
  // The direction flips at once, while the body below turns by one frame's share. A hero at the
  // same x counts as being on the +x side.
  ai->currentDirection = hero->transform().position().x >= transform().position().x ? 1 : -1;
  if (UnitAnimator* a = Animator(*ai)) a->SetDirection(static_cast<DIRECTION>(ai->currentDirection));
  const engine::Vector3 want = engine::Vector3::RotateTowards(
      transform().forward(), {0, 0, static_cast<float>(ai->currentDirection)},
      ai->rotationSpeed * engine::Time::DeltaTime(), 0);
  transform().SetRotation(engine::Quaternion::LookRotation(want));
}

void Boss2_9::SetYaw(float degrees) { transform().SetRotation(engine::Quaternion::Euler(0, degrees, 0)); }

// Uses the same limit at which ChangeStation ends its walk to the near station. With the far
// station at 0 it is 9.6 - 1.8 = 7.8, so a boss that has arrived there gets 180 degrees.
void Boss2_9::YawByStation() { SetYaw(transform().localPosition().x < nearStationX() - kNearShort ? 0.0f : 180.0f); }

// One shot along the laser.
void Boss2_9::Shoot() {
  EnemyAI& ai = *myEnemy;
  engine::GameObject* start = lazerStart.Get();
  const engine::Vector3 from = start ? start->transform().position() : transform().position();
  const engine::Vector3 along = start ? start->transform().right() : transform().right();
  // The laser runs along a right axis while LookRotation aims a forward axis, so this turns the
  // shot's z onto the laser's line.
  engine::GameObject* shot = engine::Templates::Instantiate(kBullet, from, engine::Quaternion::LookRotation(along));
  auto* bullet = shot ? shot->GetComponent<Projectile>() : nullptr;
  if (!bullet) return;
  bullet->overrideDirection = true;
  bullet->isAIProjectile = true;
  bullet->ignoreEnemyLayer = true;
  bullet->aiDamage = ai.bulletDamage;
}

// Loops until it finds the hero dead at the top of a cycle or the routines are stopped. Going back
// to IDLE on that exit lets Update start it again.
engine::Routine Boss2_9::Fire() {
  EnemyAI& ai = *myEnemy;
  for (;;) {
    Trigger(ai, "StartShootingMG");
    Bool(ai, "ShootingMG", true);
    ai.triggered = false;
    // Sets currentDirection, which Sweep reads at its start to choose its arc, so it has to come
    // first.
    TurnToDirection();
    if (!HeroAlive()) {
      co_await engine::WaitForSeconds{1};
      curState = allStates::IDLE;
      co_return;
    }
    const engine::RoutineHandle sweep = StartCoroutine(Sweep(), "Sweep");
    co_await sweep;
    // Reload, open to blows.
    ShowLaser(false);
    Bool(ai, "ShootingMG", false);
    ai.triggered = true;
    YawByStation();
    Trigger(ai, "ReloadMG");
    PlayHere("Boss3_Reload");
    // The laser stays off from here to the next sweep, so the boss is open to blows during the
    // reload, the walk and the missile call.
    co_await engine::WaitForSeconds{kReload};
    const engine::RoutineHandle walk = StartCoroutine(ChangeStation(), "ChangeStation");
    co_await walk;
    co_await engine::WaitForSeconds{1};
    const HealthSystem* hp = myHealth.Get();
    // With MaxHp 1000, a boss at 500 goes straight to the next sweep, and one at 499 calls
    // missiles first.
    if (!hp || hp->CurrentHp >= hp->MaxHp / 2) continue;
    const engine::RoutineHandle missiles = StartCoroutine(CallMissiles(), "CallMissiles");
    co_await missiles;
  }
}

// Out across the street and back, a shot every step; a hero right beside it is struck instead.
engine::Routine Boss2_9::Sweep() {
  EnemyAI& ai = *myEnemy;
  // Read once, so a hero who crosses over during the sweep is not followed until the next cycle.
  const int facing = ai.currentDirection;
  for (int i = 0; i < 2 * kSweepSteps; ++i) {
    const bool out = i < kSweepSteps;
    const float k = static_cast<float>(out ? i : i - kSweepSteps) * kSweepDegrees;
    // Facing 1, steps 0 to 19 go from -50 up to 45 and steps 20 to 39 from 45 back to -50. Facing
    // the other way, the arc runs from -138 to -233 and back.
    const float angle = out ? (facing == 1 ? k - 50 : -138 - k) : (facing == 1 ? 45 - k : -233 + k);
    // A blow uses up this step, so its angle gets no shot and the arc resumes further on.
    if (HeroDistance() < kCloseReach) {
      ShowLaser(false);
      CloseBlow();
      co_await engine::WaitForSeconds{kBlowPause};
      KnockDownIfBeside();
      ai.distance = 10;
      continue;
    }
    // There is no wait on this path: with the hero dead and out of close reach, the remaining
    // steps run through at once.
    if (!HeroAlive()) continue;
    SetYaw(angle);
    if (UnitAnimator* a = Animator(ai)) a->RemoveTriggerNow(FirstAttack(ai));
    Arm();
    ai.ATTACK(true, "StartShootingMG");
    Shoot();
    co_await engine::WaitForSeconds{kShotPause};
    // After a blow at 10 s the laser stays off until a shot later than 12 s, so the boss fires
    // unshielded in between.
    if (Now() - lastAttackTime > kLaserAfterBlow) ShowLaser(true);
  }
}

// To its other station, unless the hero stands right beside it.
engine::Routine Boss2_9::ChangeStation() {
  EnemyAI& ai = *myEnemy;
  if (!HeroAlive()) co_return;
  // Plays the blow without CloseBlow or a knock-down, so lastAttackTime stays as it was and the
  // next laser is not delayed.
  if (HeroDistance() < kCloseReach) {
    Trigger(ai, FirstAttack(ai));
    co_return;
  }
  const bool toNear = transform().localPosition().x < farStationX_ + kStationSplit;
  const float goal = toNear ? nearStationX() : farStationX_;
  // Saved before the loop switches the AI off; walking_ lets EndWalk restore it even when
  // OnDisable stops the walk midway.
  aiBeforeWalk_ = ai.enableAI;
  walking_ = true;
  for (;;) {
    engine::Vector3 at = transform().localPosition();
    const bool arrived = toNear ? at.x >= nearStationX() - kNearShort : at.x <= farStationX_ + kFarShort;
    if (arrived) break;
    ai.enableAI = false;
    Float(ai, "MovementSpeed", 0.5f);
    // Each step covers 2% of the rest, so the goal itself is never reached and the loop relies on
    // the margins above. Starting at the far station, the first step is 0.192 and the walk takes
    // 83 steps.
    at.x += (goal - at.x) * kWalkStep;
    transform().SetLocalPosition(at);
    SetYaw(toNear ? 0.0f : 180.0f);
    co_await engine::WaitForSeconds{0.01f};
  }
  EndWalk();
}

// The walking_ guard makes this do nothing when no walk is under way, so an old saved value cannot
// overwrite enableAI.
void Boss2_9::EndWalk() {
  EnemyAI* ai = myEnemy.Get();
  if (!walking_ || !ai) return;
  walking_ = false;
  ai->enableAI = aiBeforeWalk_;
  Float(*ai, "MovementSpeed", 0);
}

// Below half its hit points: missiles on every marked spot in turn.
engine::Routine Boss2_9::CallMissiles() {
  EnemyAI& ai = *myEnemy;
  YawByStation();
  Trigger(ai, "CallMissiles");
  co_await engine::WaitForSeconds{2};
  // Each spot takes 1.2 s, so three spots need at least 2 + 3 * 1.2 = 5.6 s; a blow adds 0.4 s and
  // does not replace the missile.
  for (const auto& point : missileSpawnPoints) {
    if (HeroDistance() < kCloseReach) {
      CloseBlow();
      KnockDownIfBeside();
      co_await engine::WaitForSeconds{0.4f};
    }
    engine::GameObject* spot = point.Get();
    if (!spot) continue;
    engine::GameObject* marker = MarkerOf(*spot);
    if (marker) marker->SetActive(true);
    co_await engine::WaitForSeconds{kMarkerLead};
    if (engine::GameObject* missile = engine::Templates::Instantiate(kMissile, spot->transform().position())) {
      ai.lastAttack = DamageObject(kMissileDamage, missile);
      if (auto* projectile = missile->GetComponent<Projectile>()) {
        projectile->speed = 0;
        projectile->aiDamage = kMissileDamage;
      }
      if (auto* box = missile->GetComponent<engine::BoxCollider>()) box->size = {kMissileBox, kMissileBox, kMissileBox};
    }
    if (marker) marker->SetActive(false);
    co_await engine::WaitForSeconds{0.2f};
  }
  ai.isInvincible = false;
}

engine::GameObject* Boss2_9::MarkerOf(engine::GameObject& point) {
  const engine::Transform& spot = point.transform();
  return spot.childCount() > 0 ? &spot.GetChild(0)->gameObject() : nullptr;
}

// A call cut short leaves no spot marked.
void Boss2_9::HideMarkers() {
  for (const auto& point : missileSpawnPoints)
    if (engine::GameObject* spot = point.Get())
      if (engine::GameObject* marker = MarkerOf(*spot)) marker->SetActive(false);
}

void Boss2_9::CloseBlow() {
  EnemyAI& ai = *myEnemy;
  Trigger(ai, FirstAttack(ai));
  lastAttackTime = Now();
}

// Measures again at the moment of the blow, along x alone: a hero who has stepped away in time is
// spared, but a step in depth does not help.
void Boss2_9::KnockDownIfBeside() {
  if (PlayerCombat* hero = hero_.Get();
      hero && std::abs(hero->transform().position().x - transform().position().x) < kCloseReach)
    hero->Knockdown(&gameObject());
}

// The routines stop first, so none of them can show the laser or a marker again. OTHER is left
// alone, so a dead boss does not wake.
void Boss2_9::OnDisable() {
  StopAllCoroutines();
  ShowLaser(false);
  HideMarkers();
  EndWalk();
  EnemyAI* ai = myEnemy.Get();
  if (ai) Bool(*ai, "ShootingMG", false);
  if (curState == allStates::SHOOTING) curState = allStates::IDLE;
}

// Once. The controls stay: they go when the level is won, not before, so a hero is never left
// without them while the fight goes on.
void Boss2_9::Die() {
  // Set first, because Update leaves early on OTHER and so cannot come here twice.
  curState = allStates::OTHER;
  StopAllCoroutines();
  CancelInvoke();
  ShowLaser(false);
  HideMarkers();
  RestoreKnockback();
  EnemyAI& ai = *myEnemy;
  ai.isInvincible = false;
  ai.enableAI = false;
  Bool(ai, "HoldSword", false);
  Trigger(ai, "Death");
  ai.Death();  // does nothing when the body's own death came first
  ai.isDead = true;
}

void Boss_2_9_MissileSpots::RegisterMethods(engine::MethodTable& m) { m.Add("UpdateRed", &Boss_2_9_MissileSpots::UpdateRed); }

void Boss_2_9_MissileSpots::OnEnable() {
  if (engine::GameObject* red = redSpot.Get()) red->SetActive(false);
  if (engine::GameObject* white = whiteSpot.Get()) white->SetActive(true);
  // Each activation starts over from white. A marker shown for kMarkerLead, 1 s, is white for the
  // first half and red for the second.
  Invoke("UpdateRed", kTurnRed);
}

void Boss_2_9_MissileSpots::UpdateRed() {
  if (engine::GameObject* red = redSpot.Get()) red->SetActive(true);
  if (engine::GameObject* white = whiteSpot.Get()) white->SetActive(false);
}
