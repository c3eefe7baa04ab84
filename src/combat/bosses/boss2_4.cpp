/*
 * Drives a boss that throws bombs from one ledge and jumps to the other after taking enough hits.
 * curState ties it together: IDLE allows throwing and a hit-triggered jump, JUMPING blocks both,
 * and OTHER marks death and is never left. Update watches the hit points and the body's damage
 * counter, while ThrowBombs, StartJump and ApplyHitPointTable can also be reached by name. A jump
 * is a coroutine spread over many frames that ends in Land, which makes the boss idle and open to
 * blows again.
 */
#include "combat/bosses/boss2_4.h"

#include "combat/bosses/boss_hit_points.h"
#include "combat/bosses/canon_controller.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/hero/player_combat.h"
#include "combat/units/health_system.h"
#include "combat/weapons/projectile.h"
#include "core/audio/global_audio_player.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"

namespace {
constexpr const char* kBombTemplate = "ProjectileBombBossAI";

engine::GameObject* Hero() { return engine::GameObject::FindWithTag("Player"); }

void Trigger(EnemyAI& ai, const std::string& name) {
  if (UnitAnimator* anim = ai.animator.Get()) anim->SetAnimatorTrigger(name);
}
void Bool(EnemyAI& ai, const std::string& name, bool value) {
  if (UnitAnimator* anim = ai.animator.Get()) anim->SetAnimatorBool(name, value);
}
}  // namespace

void Boss2_4::RegisterMethods(engine::MethodTable& m) {
  m.Add("ThrowBombs", &Boss2_4::ThrowBombs);
  m.Add("StartJump", &Boss2_4::StartJump);
  m.Add("ApplyHitPointTable", &Boss2_4::ApplyHitPointTable);
}

void Boss2_4::Start() {
  if (!myEnemy) myEnemy = GetComponent<EnemyAI>();
  if (!health) health = GetComponent<HealthSystem>();
  // A provisional value: the figure scaled to the hero's levels replaces it kTableDelay seconds
  // later.
  if (HealthSystem* hp = health.Get()) ApplyBossHitPoints(*hp, kStartHitPoints);
  Invoke("ApplyHitPointTable", kTableDelay);
  // The place where the boss starts counts as the far ledge, and jumps measure from it and return
  // to it.
  farLedgeX_ = transform().localPosition().x;
  if (engine::GameObject* holder = targets.Get()) {
    // With no parent, the holder stays where the fight began instead of travelling with the boss
    // when it changes ledge.
    holder->transform().SetParent(nullptr);
    holder->transform().SetPosition(transform().position());
    holder->transform().SetRotation(engine::Quaternion::identity());
  }
}

void Boss2_4::ApplyHitPointTable() {
  // Keeps a late call from giving hit points to a boss that is already dead.
  if (curState == allStates::OTHER) return;
  if (HealthSystem* hp = health.Get())
    ApplyBossHitPoints(*hp, BossStatsFor(EnemyActions::AllEnemyTypes::Boss_2_4, CurrentHeroLevels()).hitPoints);
}

void Boss2_4::Update() {
  EnemyAI* ai = myEnemy.Get();
  const HealthSystem* hp = health.Get();
  if (!ai || !hp || curState == allStates::OTHER) return;
  if (hp->CurrentHp <= 0) return Die();
  // A full counter waits for IDLE, so it cannot start a second jump in mid-air. Resetting it means
  // the next jump needs kHitsBeforeJump new hits.
  if (ai->damageCounter >= kHitsBeforeJump && curState == allStates::IDLE) {
    ai->damageCounter = 0;
    ai->isInvincible = true;
    StartJump();
  }
}

void Boss2_4::Die() {
  // Set first, since Update, StartJump, ThrowBombs and ApplyHitPointTable all stand down in this
  // state, so death is handled once.
  curState = allStates::OTHER;
  StopAllCoroutines();
  CancelInvoke();
  EnemyAI& ai = *myEnemy;
  // Stopping the coroutines may have ended a jump before Land could lift the invincibility, so it
  // is lifted here.
  ai.isInvincible = false;
  Bool(ai, "HoldSword", false);
  Bool(ai, "isDead", true);
  Trigger(ai, "Death");
  ai.Death();  // does nothing when the body's own death came first
  ai.isDead = true;
}

void Boss2_4::ThrowBombs() {
  EnemyAI* ai = myEnemy.Get();
  engine::GameObject* hero = Hero();
  if (!ai || !hero || curState != allStates::IDLE) return;
  // A hero closer than kStrikeReach is struck at once with a knockdown blow, and no bombs are
  // thrown in that call. The damage lands here directly, whatever the animation does.
  if (engine::Vector3::Distance(transform().position(), hero->transform().position()) < kStrikeReach) {
    if (!ai->AttackList.empty()) Trigger(*ai, ai->AttackList[0].animTrigger);
    if (auto* combat = hero->GetComponent<PlayerCombat>()) {
      DamageObject blow(ai->bulletDamage, &gameObject());
      blow.knockDown = true;
      combat->Hit(blow);
    }
    return;
  }
  Trigger(*ai, "ThrowGrenade");
  GlobalAudioPlayer::PlaySFXAtPosition("Boss2_GrenadeThrow", transform().position());
  // The first volley picks one of two target sets at random; the second always goes to
  // targetArray3.
  Volley(engine::Random::Range(0, 2) == 0 ? targetArray1 : targetArray2);
  Volley(targetArray3);
}

// Three bombs from the weapon bone, each launched at its own landing point; the projectile starts
// first and the launcher last, so the launch is what carries the bomb.
void Boss2_4::Volley(const Targets& points) {
  EnemyAI& ai = *myEnemy;
  const engine::GameObject* bone = ai.weaponBone.Get();
  // Without a weapon bone the bombs start one unit above the boss's own position.
  const engine::Vector3 from = bone ? bone->transform().position() : transform().position() + engine::Vector3::up();
  for (const auto& point : points) {
    engine::GameObject* bomb = engine::Templates::Instantiate(kBombTemplate, from, transform().rotation());
    if (!bomb) {
      engine::Log::Error(engine::Str("Boss2_4: no template ", kBombTemplate));
      // The remaining points use the same template, so the volley stops after a single log line.
      return;
    }
    if (auto* launcher = bomb->GetComponent<CanonController>()) launcher->_bullseye = point;
    if (auto* projectile = bomb->GetComponent<Projectile>()) {
      projectile->aiDamage = ai.bulletDamage;
      projectile->isAIProjectile = false;
      projectile->direction = ai.currentDirection > 0 ? DIRECTION::Left : DIRECTION::Right;
      projectile->ignoreEnemyLayer = true;
    }
  }
}

void Boss2_4::StartJump() {
  if (curState == allStates::OTHER) return;
  // Ends a jump still under way, so two coroutines never steer the body at the same time.
  StopCoroutine("Jump");
  StartCoroutine(Jump(), "Jump");
}

engine::Routine Boss2_4::Jump() {
  curState = allStates::JUMPING;
  EnemyAI& ai = *myEnemy;
  // The direction follows from where the boss stands: below farLedgeX_ + kLedgeSplit it goes to
  // the near ledge with push 20 and lift 50, otherwise back to the far one with push 50 and lift
  // 12.
  const bool toNear = transform().localPosition().x < farLedgeX_ + kLedgeSplit;
  const float push = toNear ? 20.0f : 50.0f, lift = toNear ? 50.0f : 12.0f;
  if (toNear) {
    Trigger(ai, "BomberLand");
  } else {
    GlobalAudioPlayer::PlaySFXAtPosition("Boss2_Jump", transform().position());
    Trigger(ai, "BomberJump");
  }
  co_await engine::WaitForSeconds{kWindUp};
  // Each step loop gives up after kPhaseTimeout: a boss that cannot take off or land is not left
  // invincible for good.
  double giveUp = engine::Time::GameTime() + kPhaseTimeout;
  while (ai.IsGrounded() && engine::Time::GameTime() < giveUp) {
    engine::Log::Info("Enemy jumping");
    // The velocity is set anew each frame until the body reports that it has left the ground.
    ai.SetVelocity(engine::Vector3::up() * push);
    co_await engine::NextFrame{};
  }
  // The lift is counted in frames: one velocity write per frame, kLiftSteps times.
  for (int step = 0; step < kLiftSteps; ++step) {
    ai.SetVelocity(engine::Vector3::up() * lift);
    co_await engine::NextFrame{};
  }
  co_await engine::WaitForSeconds{kApex};
  engine::Vector3 at = transform().localPosition();
  // The sideways move happens here in one step at the top of the jump; the velocities set in this
  // routine are purely vertical.
  at.x = toNear ? nearLedgeX() : farLedgeX_;
  transform().SetLocalPosition(at);
  giveUp = engine::Time::GameTime() + kPhaseTimeout;
  while (!ai.IsGrounded() && engine::Time::GameTime() < giveUp) {
    engine::Log::Info("Enemy falling");
    ai.SetVelocity(engine::Vector3::up() * -kFallSpeed);
    at = transform().localPosition();
    // Besides the downward velocity, the height closes in on local y 0 by a share of what remains:
    // if DeltaTime times kFallSpeed is 0.25, a height of 8 becomes 6, then 4.5.
    at.y = engine::Mathf::Lerp(at.y, 0, engine::Time::DeltaTime() * kFallSpeed);
    transform().SetLocalPosition(at);
    co_await engine::NextFrame{};
  }
  // Reached after a timeout as well as a real landing, so the state and the invincibility are
  // reset either way.
  Land();
}

void Boss2_4::Land() {
  // Back in IDLE, the boss can throw again and Update can start the next jump.
  curState = allStates::IDLE;
  if (EnemyAI* ai = myEnemy.Get()) {
    Trigger(*ai, "BomberLand");
    ai->isInvincible = false;
  }
}
