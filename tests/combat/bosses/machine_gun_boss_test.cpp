#include <gtest/gtest.h>

#include <cmath>

#include "combat/bosses/boss2_9.h"
#include "combat/bosses/boss_fight.h"
#include "combat/weapons/weapon.h"
#include "core/flow/game_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/world.h"
#include "engine/render/figure_renderer.h"
#include "engine/store/settings.h"
#include "screens/story/dialog_manager.h"
#include "screens/story/dialog_portrait.h"

namespace boss_test {
namespace {

constexpr const char* kMachineGunLevel = "Level_2_9";

int Count(const char* name) {
  int n = 0;
  for (engine::GameObject* o : engine::World::Current().Objects())
    if (o->name.starts_with(name) && o->activeInHierarchy()) ++n;
  return n;
}

class MachineGunBossTest : public BossFight {
 protected:
  // The boss out and the level's story dialog read (the hero walks into it on its own), the hero
  // then held out of its range.
  Boss2_9* Boss() {
    EnemyAI* boss = EnterBossFight(kMachineGunLevel);
    if (!boss) return nullptr;
    auto* script = boss->GetComponent<Boss2_9>();
    for (int second = 0; second < 20 && !DialogManager::instance; ++second) t.StepSeconds(1);
    if (!DialogManager::instance) return nullptr;
    for (int second = 0; second < 30 && DialogManager::instance; ++second) ReadDialog();
    // The hero walks on up to it by itself, and it opens fire; a pause (as a dialog makes) puts it
    // back to waiting for the hero, who is held out of its range.
    for (int frame = 0; frame < 300 && script->curState == Boss2_9::allStates::IDLE; ++frame) t.Step();
    HoldHeroAt(*script, 12);
    script->SetEnabled(false);
    script->SetEnabled(true);
    t.StepSeconds(0.5);
    return script;
  }
  void HoldHeroAt(const Boss2_9& boss, float dx, float dz = 0) {
    const engine::Vector3 at = boss.transform().position();
    Hero()->transform().SetPosition({at.x + dx, 0, at.z + dz});
  }
  void ReadDialog() {
    if (DialogManager* dialog = DialogManager::instance.Get(); dialog && dialog->dialogSystemReady)
      dialog->ShowDialog();
    t.StepSeconds(1);
  }
};

TEST_F(MachineGunBossTest, ItsHitPointsScaleToTheSavedLevelsOfTheHero) {
  const HeroLevelsCase cases[] = {{"Mark", 0, 0, 0, 3000},  {"Mark", 1, 1, 0, 5750},   {"Skylar", 2, 1, 1, 5750},
                        {"Mark", 3, 2, 1, 5000},  {"Mark", 4, 2, 1, 5000},   {"Mark", 4, 2, 2, 5000},
                        {"Adam", 0, 0, 0, 5000},  {"Adrian", 0, 0, 0, 5000}, {"Adrian", 1, 1, 1, 5000}};
  for (const HeroLevelsCase& c : cases) {
    EnemyAI* boss = EnterBossFightAs(kMachineGunLevel, c);
    ASSERT_NE(boss, nullptr) << c.hero;
    const HealthSystem* hp = boss->GetComponent<HealthSystem>();
    EXPECT_EQ(hp->MaxHp, c.hp) << c.hero << c.punch << c.kick << c.health;
    EXPECT_EQ(hp->CurrentHp, c.hp) << c.hero << c.punch << c.kick << c.health;
  }
}

// With the hero in range and away from it: forty shots in 0.2 s steps, the sweep turning 5 degrees a
// step out and back; blows do not hurt it while its laser shows; then it reloads for 5 s, open to
// blows, and walks over to its other station. The hero's knock-back is doubled once while it lives.
TEST_F(MachineGunBossTest, ItSweepsReloadsAndChangesStationInOrder) {
  Boss2_9* boss = Boss();
  ASSERT_NE(boss, nullptr);
  EnemyAI& body = *boss->myEnemy;
  const float knockback = Hero()->KnockbackForce;
  EXPECT_EQ(boss->curState, Boss2_9::allStates::IDLE) << "the hero is out of range";
  HoldHeroAt(*boss, 6, 3.5f);
  t.Step();
  ASSERT_EQ(boss->curState, Boss2_9::allStates::SHOOTING);
  int shots = 0;
  float firstYaw = 0, turnedTo = 0;
  for (int step = 0; step < 2 * Boss2_9::kSweepSteps; ++step) {
    HoldHeroAt(*boss, 6, 3.5f);
    shots += Count("ProjectileBulletAI") > 0 ? 1 : 0;
    const float yaw = boss->transform().eulerAngles().y;
    if (step == 0) firstYaw = yaw;
    if (step == Boss2_9::kSweepSteps - 1) turnedTo = yaw;
    t.StepSeconds(Boss2_9::kShotPause);
  }
  EXPECT_GE(shots, 2 * Boss2_9::kSweepSteps - 2);
  const float swept = std::fmod(turnedTo - firstYaw + 360.0f, 360.0f);
  EXPECT_NEAR(std::min(swept, 360 - swept), (Boss2_9::kSweepSteps - 1) * Boss2_9::kSweepDegrees, 1);
  EXPECT_FLOAT_EQ(Hero()->KnockbackForce, knockback) << "its start doubled it, once";
  t.StepSeconds(0.5);
  // Reloading: the laser is off and blows land.
  EXPECT_FALSE(boss->attackLine->activeSelf());
  HealthSystem* hp = body.GetComponent<HealthSystem>();
  const int before = hp->CurrentHp;
  DamageObject punch(10, &Hero()->gameObject());
  body.Hit(punch);
  EXPECT_EQ(hp->CurrentHp, before - 10);
  t.StepSeconds(Boss2_9::kReload + 5);
  EXPECT_NEAR(boss->transform().position().x, boss->nearStationX() - Boss2_9::kNearShort, 0.3f);
}

TEST_F(MachineGunBossTest, ItsLaserKeepsBlowsOffAndTheHeroKnockBackIsDoubledOnce) {
  Boss2_9* boss = Boss();
  ASSERT_NE(boss, nullptr);
  EnemyAI& body = *boss->myEnemy;
  const float own = Hero()->KnockbackForce / 2;
  HoldHeroAt(*boss, 6, 3.5f);
  t.StepSeconds(1);
  ASSERT_TRUE(boss->attackLine->activeSelf());
  HealthSystem* hp = body.GetComponent<HealthSystem>();
  const int before = hp->CurrentHp;
  DamageObject punch(10, &Hero()->gameObject());
  body.Hit(punch);
  EXPECT_EQ(hp->CurrentHp, before);
  boss->Start();  // a second start sets the knock-back again, it does not double it again
  EXPECT_FLOAT_EQ(Hero()->KnockbackForce, 2 * own);
  hp->SubstractHealth(hp->CurrentHp);
  t.Step();
  EXPECT_FLOAT_EQ(Hero()->KnockbackForce, own) << "given back at its death";
}

// Struck again and again while it reloads, it keeps its gun in its hands and on the floor drops
// nothing, as the level spawns it.
TEST_F(MachineGunBossTest, ItKeepsItsGunWhenStruck) {
  Boss2_9* boss = Boss();
  ASSERT_NE(boss, nullptr);
  EnemyAI& body = *boss->myEnemy;
  const engine::GameObject* bone = body.weaponBone.Get();
  ASSERT_NE(bone, nullptr);
  const int parts = bone->transform().childCount();
  ASSERT_GT(parts, 0) << "the gun is drawn under its weapon bone";
  HoldHeroAt(*boss, 6, 3.5f);
  t.StepSeconds(2 * Boss2_9::kSweepSteps * Boss2_9::kShotPause + 0.5);
  ASSERT_FALSE(boss->attackLine->activeSelf()) << "reloading";
  HealthSystem* hp = body.GetComponent<HealthSystem>();
  const int before = hp->CurrentHp;
  for (int blow = 0; blow < 5; ++blow) {
    DamageObject punch(10, &Hero()->gameObject());
    body.Hit(punch);
    t.StepSeconds(0.5);
  }
  EXPECT_LT(hp->CurrentHp, before) << "the blows landed";
  EXPECT_EQ(bone->transform().childCount(), parts);
  ASSERT_TRUE(body.currentWeapon);
  EXPECT_EQ(body.currentWeapon->weaponName, "Bullet");
}

// Standing right beside it the hero is struck down every half second instead of shot.
TEST_F(MachineGunBossTest, AHeroBesideItIsStruckDownNotShot) {
  Boss2_9* boss = Boss();
  ASSERT_NE(boss, nullptr);
  HoldHeroAt(*boss, 5);
  t.Step();
  ASSERT_EQ(boss->curState, Boss2_9::allStates::SHOOTING);
  t.StepSeconds(0.5);
  HoldHeroAt(*boss, 1.6f);
  t.StepSeconds(0.1);
  while (Count("ProjectileBulletAI") > 0) t.Step();
  bool knocked = false;
  for (int frame = 0; frame < 60; ++frame) {
    HoldHeroAt(*boss, 1.6f);
    knocked = knocked || Hero()->knocked;
    EXPECT_EQ(Count("ProjectileBulletAI"), 0);
    t.Step();
  }
  EXPECT_TRUE(knocked);
}

// At exactly half its hit points it fires another plain cycle; one below, missiles fall on its marked
// spots after the reload, each spot marked first.
TEST_F(MachineGunBossTest, BelowHalfItsHitPointsItCallsMissilesOnMarkedSpots) {
  for (const int below : {0, 1}) {
    Boss2_9* boss = Boss();
    ASSERT_NE(boss, nullptr);
    HealthSystem* hp = boss->myEnemy->GetComponent<HealthSystem>();
    hp->CurrentHp = hp->MaxHp / 2 - below;
    HoldHeroAt(*boss, 30);  // far off: nothing of the fight reaches it
    boss->curState = Boss2_9::allStates::IDLE;
    HoldHeroAt(*boss, 6, 3.5f);
    t.Step();
    HoldHeroAt(*boss, 30);
    int missiles = 0, markers = 0;
    for (int step = 0; step < 25 * 10; ++step) {
      markers = std::max(markers, Count("MissileMarker"));
      missiles += Count("MissileBoss") > 0 && step % 2 == 0 ? 1 : 0;
      t.StepSeconds(0.1);
    }
    if (below == 0) {
      EXPECT_EQ(markers, 0);
      EXPECT_EQ(missiles, 0);
    } else {
      EXPECT_EQ(markers, 1) << "one spot marked at a time";
      EXPECT_GE(missiles, static_cast<int>(boss->missileSpawnPoints.size()));
    }
  }
}

// Its death in the middle of a missile call ends the call: no spot is marked and no missile falls
// after it.
TEST_F(MachineGunBossTest, ItsMissilesStopAtItsDeath) {
  Boss2_9* boss = Boss();
  ASSERT_NE(boss, nullptr);
  HealthSystem* hp = boss->myEnemy->GetComponent<HealthSystem>();
  hp->CurrentHp = hp->MaxHp / 2 - 1;
  HoldHeroAt(*boss, 6, 3.5f);
  t.Step();
  HoldHeroAt(*boss, 30);
  for (int step = 0; step < 30 * 10 && Count("MissileMarker") == 0; ++step) t.StepSeconds(0.1);
  ASSERT_EQ(Count("MissileMarker"), 1) << "the missile call is under way";
  boss->myEnemy->isInvincible = false;
  hp->SubstractHealth(hp->CurrentHp);
  t.Step();
  EXPECT_EQ(boss->curState, Boss2_9::allStates::OTHER);
  // The dead boss goes from the world a while later: only what it leaves behind is read from here.
  int markers = 0, missiles = 0;
  for (int step = 0; step < 10 * 10; ++step) {
    markers = std::max(markers, Count("MissileMarker"));
    missiles = std::max(missiles, Count("MissileBoss"));
    t.StepSeconds(0.1);
  }
  EXPECT_EQ(markers, 0);
  EXPECT_EQ(missiles, 0);
}

// Its story dialog holds the fight: the boss's own script is off with its body until the last line.
// Its likeness on the panel is drawn at a hero's size, so the stand's camera has its head in view.
TEST_F(MachineGunBossTest, ItsDialogShowsItAtAHerosSizeAndFreezesItsScriptUntilTheLastLine) {
  EnemyAI* body = EnterBossFight(kMachineGunLevel);
  ASSERT_NE(body, nullptr);
  auto* boss = body->GetComponent<Boss2_9>();
  for (int second = 0; second < 20 && !DialogManager::instance; ++second) t.StepSeconds(1);
  ASSERT_TRUE(DialogManager::instance) << "the hero walks into the boss's dialog";
  t.StepSeconds(DialogManager::kStartDelay + 0.5);
  const auto* likeness = DialogManager::instance->enemySpawnPoint->GetComponentInChildren<DialogPortrait>(true);
  ASSERT_NE(likeness, nullptr);
  EXPECT_EQ(likeness->source.Get(), &body->gameObject());
  EXPECT_GT(body->GetComponentInChildren<engine::FigureRenderer>(true)->scale, 1.0f) << "a boss is big";
  EXPECT_EQ(likeness->GetComponent<engine::FigureRenderer>()->scale, 1.0f);
  EXPECT_FALSE(boss->enabled());
  EXPECT_FALSE(body->enabled());
  for (int second = 0; second < 30 && DialogManager::instance; ++second) ReadDialog();
  ASSERT_FALSE(DialogManager::instance);
  EXPECT_TRUE(boss->enabled());
  EXPECT_TRUE(body->enabled());
}

// Its death ends the level once: one death counted, the win saved and the next chapter's first level
// opened.
TEST_F(MachineGunBossTest, ItsDeathEndsTheLevelOnce) {
  Boss2_9* boss = Boss();
  ASSERT_NE(boss, nullptr);
  EnemyAI& body = *boss->myEnemy;
  const DeathCount deaths(body.gameObject());
  HoldHeroAt(*boss, 6);
  t.Step();
  HealthSystem* hp = body.GetComponent<HealthSystem>();
  body.isInvincible = false;
  hp->SubstractHealth(hp->CurrentHp);
  t.Step();
  EXPECT_EQ(boss->curState, Boss2_9::allStates::OTHER);
  body.Death();
  t.StepSeconds(8);
  EXPECT_EQ(deaths.deaths(), 1);
  ASSERT_TRUE(GameManager::instance);
  EXPECT_TRUE(GameManager::instance->gameOver);
  EXPECT_TRUE(GameConstants::GetLevelComplete(2, 9));
  EXPECT_TRUE(GameConstants::GetLevelUnlocked(3, 1)) << "the last level of chapter 2 opens chapter 3's first";
}

}  // namespace
}  // namespace boss_test
