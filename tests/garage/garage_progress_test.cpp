#include <gtest/gtest.h>

#include "combat/enemies/enemy_wave_system.h"
#include "combat/units/health_system.h"
#include "core/catalogue/hero_upgrade.h"
#include "core/saves/game_constants.h"
#include "garage/garage.h"
#include "screens/level_end/ui_win.h"
#include "screens/level_screens_fixture.h"

namespace {

using GC = GameConstants;

bool Loaded(const char* scene) { return engine::SceneManager::GetSceneByName(scene).valid(); }

class GarageProgress : public screens_test::LevelScreens {
 protected:
  void StepUntil(const char* scene) {
    for (int frame = 0; frame < 600 && !Loaded(scene); ++frame) t.Step();
    ASSERT_TRUE(Loaded(scene));
  }
};

// The coins won in the shipped first level buy a health level in the garage, reached from the win
// screen's upgrade button; the hero of the next level starts with that health.
TEST_F(GarageProgress, AnUpgradeBoughtWithAWinShowsInTheNextLevel) {
  GC::GameLaunchCounterAfterTutorial = 1;  // the first launch after the tutorial: no daily login
  GC::coins = 0;
  level().coinsCollected = 60;
  EnemyWaveSystem::ins->ShowWin();
  t.StepSeconds(2);
  ASSERT_EQ(GC::coins.Get(), 60);
  Click(hub().WinUI()->upgradeButtonGameObject);
  StepUntil("Garage");
  t.StepSeconds(1);
  ASSERT_TRUE(Garage::instance);
  HeroInfo& shown = Garage::instance->currentHeroUpgrade->myHeroInfo;
  const std::string heroName = shown.heroName;
  const int healthBefore = shown.currentHealth;
  Click(engine::GameObject::Find("HealthUpgradeButton"));
  t.Step();
  const int healthAfter = Garage::instance->currentHeroUpgrade->myHeroInfo.currentHealth;
  EXPECT_GT(healthAfter, healthBefore);
  EXPECT_EQ(GC::coins.Get(), 10) << "the first health level costs 50";
  Click(engine::GameObject::Find("PlayButton"));
  StepUntil("ChapterSelect");
  SceneLoader::instance->StartCoroutine(LevelLoad::Run(1, 2), "LevelLoad");
  for (int frame = 0; frame < 600 && !InLevel(1, 2); ++frame) t.Step();
  ASSERT_TRUE(InLevel(1, 2));
  t.StepSeconds(1);
  PlayerCombat* player = hero();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->GetComponent<HeroUpgrade>()->myHeroInfo.heroName, heroName);
  EXPECT_EQ(player->GetComponent<HealthSystem>()->MaxHp, healthAfter);
}

}  // namespace
