#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/bosses/boss2_4.h"
#include "combat/bosses/boss_fight.h"
#include "combat/bosses/canon_controller.h"
#include "core/flow/game_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/settings.h"
#include "screens/story/dialog_manager.h"

namespace boss_test {
namespace {

constexpr const char* kBomberLevel = "Level_2_4";

std::vector<CanonController*> Bombs() {
  std::vector<CanonController*> bombs;
  for (engine::GameObject* o : engine::World::Current().Objects())
    if (auto* bomb = o->GetComponent<CanonController>(); bomb && o->name.starts_with("ProjectileBombBossAI")) bombs.push_back(bomb);
  return bombs;
}

class BomberBossTest : public BossFight {
 protected:
  // The boss out, its own decisions off so that only the test throws and jumps.
  Boss2_4* StillBoss() {
    EnemyAI* boss = EnterBossFight(kBomberLevel);
    if (!boss) return nullptr;
    ReadDialog();
    boss->enableAI = false;
    t.StepSeconds(1.2);  // past its hit-point table
    for (int frame = 0; frame < 900 && !boss->autoWalkedToBoss; ++frame) t.Step();  // the entrance walk is over
    return boss->GetComponent<Boss2_4>();
  }
  // Waits for the boss's story dialog and reads it to its end.
  void ReadDialog() {
    for (int second = 0; second < 10 && !DialogManager::instance; ++second) t.StepSeconds(1);
    for (int line = 0; line < 30 && DialogManager::instance; ++line) {
      if (DialogManager* dialog = DialogManager::instance.Get(); dialog->dialogSystemReady) dialog->ShowDialog();
      t.StepSeconds(1);
    }
  }
  void PlaceHero(const Boss2_4& boss, engine::Vector3 offset) {
    const engine::Vector3 at = boss.transform().position();
    Hero()->transform().SetPosition({at.x + offset.x, 0, at.z + offset.z});
  }
};

TEST_F(BomberBossTest, ItsHitPointsScaleToTheSavedLevelsOfTheHeroASecondAfterItComesOut) {
  struct Case {
    int punch, kick, health;
    int hp;
  };
  const Case cases[] = {{0, 0, 0, 2250}, {1, 1, 0, 3500}, {2, 1, 1, 4250}, {3, 1, 1, 4250}};
  for (const Case& c : cases) {
    SaveHeroLevels("Mark", c.punch, c.kick, c.health);
    EnemyAI* boss = EnterBossFight(kBomberLevel);
    ASSERT_NE(boss, nullptr);
    ReadDialog();
    t.StepSeconds(Boss2_4::kTableDelay + 0.1);
    const HealthSystem* hp = boss->GetComponent<HealthSystem>();
    EXPECT_EQ(hp->MaxHp, c.hp) << c.punch << c.kick << c.health;
    EXPECT_EQ(hp->CurrentHp, c.hp) << c.punch << c.kick << c.health;
  }
}

// Two volleys of three: the first at the first or second row of landing points, the second at the
// third row; every bomb comes down on its own point, and a hero standing there is blown off its feet.
TEST_F(BomberBossTest, ItsBombsLandOnTheirPointsAndHurtTheHeroThere) {
  Boss2_4* boss = StillBoss();
  ASSERT_NE(boss, nullptr);
  const engine::Vector3 spot = boss->targetArray3[1]->transform().position();
  Hero()->transform().SetPosition(spot);
  const HealthSystem* heroHp = Hero()->GetComponent<HealthSystem>();
  const int before = heroHp->CurrentHp;
  boss->ThrowBombs();
  t.Step();
  std::vector<CanonController*> bombs = Bombs();
  ASSERT_EQ(bombs.size(), 6u);
  const bool firstRow = bombs[0]->_bullseye == boss->targetArray1[0];
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(bombs[k]->_bullseye, (firstRow ? boss->targetArray1 : boss->targetArray2)[k]);
    EXPECT_EQ(bombs[k + 3]->_bullseye, boss->targetArray3[k]);
  }
  // Follow each bomb to where it comes down.
  std::vector<engine::Vector3> last(bombs.size()), aims(bombs.size());
  std::vector<engine::Handle<CanonController>> live(bombs.begin(), bombs.end());
  for (size_t k = 0; k < bombs.size(); ++k) aims[k] = bombs[k]->_bullseye->transform().position();
  for (int frame = 0; frame < 300; ++frame) {
    for (size_t k = 0; k < live.size(); ++k)
      if (live[k]) last[k] = live[k]->transform().position();
    t.Step();
  }
  for (size_t k = 0; k < live.size(); ++k) {
    EXPECT_FALSE(live[k]) << "bomb " << k << " has blown up";
    EXPECT_LT(std::hypot(last[k].x - aims[k].x, last[k].z - aims[k].z), 0.6f) << "bomb " << k;
  }
  EXPECT_LT(heroHp->CurrentHp, before);
}

TEST_F(BomberBossTest, AHeroRightBesideItIsStruckDownAndNoBombIsThrown) {
  Boss2_4* boss = StillBoss();
  ASSERT_NE(boss, nullptr);
  PlaceHero(*boss, {1.9f, 0, 0});
  const HealthSystem* heroHp = Hero()->GetComponent<HealthSystem>();
  const int before = heroHp->CurrentHp;
  boss->ThrowBombs();
  t.Step();
  EXPECT_TRUE(Bombs().empty());
  EXPECT_EQ(heroHp->CurrentHp, before - boss->myEnemy->bulletDamage);
  EXPECT_TRUE(Hero()->knocked);
}

// The third blow sends it up and over to its other ledge; it cannot be hurt until it lands, and a
// jump that cannot take off still ends, so the boss is never left invincible.
TEST_F(BomberBossTest, ItsThirdBlowSendsItToItsOtherLedgeAndTheJumpAlwaysEnds) {
  struct Case {
    const char* what;
    float fromFarLedge;  // where the jump starts
    bool pinned;
    float landsOn;  // from the far ledge
  };
  const Case cases[] = {
      {"from the far ledge", 1, false, Boss2_4::kLedgeGap},
      {"from the near ledge", Boss2_4::kLedgeGap, false, 0},
      {"held to the ground", 1, true, Boss2_4::kLedgeGap},
  };
  for (const Case& c : cases) {
    Boss2_4* boss = StillBoss();
    ASSERT_NE(boss, nullptr) << c.what;
    EnemyAI& body = *boss->myEnemy;
    engine::Vector3 at = boss->transform().position();
    at.x = boss->farLedgeX() + c.fromFarLedge;
    boss->transform().SetPosition(at);
    PlaceHero(*boss, {1.2f, 0, 0});
    if (c.pinned) body.GetComponent<engine::Rigidbody>()->isKinematic = true;
    for (int blow = 0; blow < Boss2_4::kHitsBeforeJump; ++blow) {
      DamageObject punch(5, &Hero()->gameObject());
      body.Hit(punch);
      t.StepSeconds(0.1);
    }
    EXPECT_TRUE(body.isInvincible) << c.what;
    EXPECT_EQ(boss->curState, Boss2_4::allStates::JUMPING) << c.what;
    t.StepSeconds(2 * Boss2_4::kPhaseTimeout + 1.5);
    EXPECT_EQ(boss->curState, Boss2_4::allStates::IDLE) << c.what;
    EXPECT_FALSE(body.isInvincible) << c.what;
    EXPECT_NEAR(boss->transform().position().x, boss->farLedgeX() + c.landsOn, 0.5f) << c.what;
  }
}

// Its story dialog holds the fight: the boss's own script is off with its body until the last line,
// so it neither throws nor leaps while the lines are read.
TEST_F(BomberBossTest, ItsDialogFreezesItsScriptUntilTheLastLine) {
  EnemyAI* body = EnterBossFight(kBomberLevel);
  ASSERT_NE(body, nullptr);
  auto* boss = body->GetComponent<Boss2_4>();
  for (int second = 0; second < 20 && !DialogManager::instance; ++second) t.StepSeconds(1);
  ASSERT_TRUE(DialogManager::instance) << "the hero walks into the boss's dialog";
  t.StepSeconds(DialogManager::kStartDelay + 0.5);
  EXPECT_FALSE(boss->enabled());
  EXPECT_FALSE(body->enabled());
  ReadDialog();
  ASSERT_FALSE(DialogManager::instance);
  EXPECT_TRUE(boss->enabled());
  EXPECT_TRUE(body->enabled());
}

TEST_F(BomberBossTest, ItsDeathEndsTheLevelOnce) {
  Boss2_4* boss = StillBoss();
  ASSERT_NE(boss, nullptr);
  EnemyAI& body = *boss->myEnemy;
  const DeathCount count(body.gameObject());
  HealthSystem* hp = body.GetComponent<HealthSystem>();
  hp->SubstractHealth(hp->CurrentHp);
  t.Step();
  EXPECT_EQ(boss->curState, Boss2_4::allStates::OTHER);
  body.Death();
  boss->ThrowBombs();  // nothing more from a dead boss
  t.StepSeconds(8);
  EXPECT_EQ(count.deaths(), 1);
  EXPECT_TRUE(Bombs().empty());
  ASSERT_TRUE(GameManager::instance);
  EXPECT_TRUE(GameManager::instance->gameOver);
  EXPECT_TRUE(GameConstants::GetLevelComplete(2, 4));
}

}  // namespace
}  // namespace boss_test
