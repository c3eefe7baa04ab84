#include <gtest/gtest.h>

#include <string>

#include "combat/hero/player_combat.h"
#include "combat/units/health_system.h"
#include "core/flow/game_manager.h"
#include "engine/core/world.h"
#include "playtest/playtest_runner.h"
#include "playtest/screen_buttons.h"
#include "screens/hub/ui_manager.h"
#include "screens/level_end/ui_win.h"

namespace {

using playtest::LevelChoice;
using playtest::PlaytestOptions;
using playtest::PlaytestRunner;
using playtest::ScreenButtons;

// Chapter 1, level 1 for the scripted player on a fresh save, with every video network filling a
// second after a request and a video lasting two seconds.
PlaytestOptions FirstLevel() {
  PlaytestOptions options;
  options.level = LevelChoice{1, 1};
  options.player = true;
  options.screenshots = false;
  options.game.frames = 30 * 300;
  options.game.ads = "fill=1,delay=1,length=2";
  return options;
}

bool InPlay() {
  const GameManager* level = GameManager::instance.Get();
  return level && level->thisChapterNumber == 1 && level->thisLevelNumber == 1 && level->gameStarted;
}

// The hero is struck down once, early in the fight; the scripted player takes the revive the screen
// offers, watches the video and fights the level to its end.
TEST(EndOfRoundPlaythrough, ARunDiesIsRevivedByAVideoAndStillWins) {
  PlaytestRunner runner(FirstLevel());
  bool struck = false;
  runner.beforeFrame = [&struck](engine::World& world, int64_t) {
    if (struck || !InPlay()) return;
    if (auto* hero = world.FindObjectOfType<PlayerCombat>()) {
      hero->GetComponent<HealthSystem>()->SubstractHealth(100000);
      struck = true;
    }
  };
  app::LoopStats stats;
  std::string error;
  ASSERT_TRUE(runner.Run(stats, &error)) << error;
  ASSERT_TRUE(struck);
  ASSERT_TRUE(runner.levelOutcome());
  const playtest::LevelOutcome& outcome = *runner.levelOutcome();
  EXPECT_EQ(outcome.revives, 1);
  EXPECT_TRUE(outcome.gameOver && outcome.completed) << PlaytestRunner::Summary(*FirstLevel().level, outcome);
}

// Won, the win screen comes up and its next button, clicked, takes the player into level 2.
TEST(EndOfRoundPlaythrough, TheWinScreensNextButtonLeadsIntoTheNextLevel) {
  PlaytestRunner runner(FirstLevel());
  bool clicked = false, winScreenSeen = false;
  runner.beforeFrame = [&](engine::World&, int64_t) {
    const UIManager* hub = UIManager::instance.Get();
    if (hub && hub->WinUI() && hub->WinUI()->gameObject().activeInHierarchy()) winScreenSeen = true;
    if (engine::GameObject* next = ScreenButtons::WinNextButton(); next && !clicked)
      clicked = ScreenButtons::Click(*next);
  };
  int chapter = 0, levelNumber = 0;
  runner.quitWhen = [&] {
    const GameManager* level = GameManager::instance.Get();
    if (!level) return false;
    chapter = level->thisChapterNumber;
    levelNumber = level->thisLevelNumber;
    return levelNumber == 2 && level->gameStarted;
  };
  app::LoopStats stats;
  std::string error;
  ASSERT_TRUE(runner.Run(stats, &error)) << error;
  EXPECT_TRUE(winScreenSeen);
  EXPECT_TRUE(clicked);
  EXPECT_EQ(chapter, 1);
  EXPECT_EQ(levelNumber, 2) << "in play in the next level";
  EXPECT_LT(stats.frames, FirstLevel().game.frames);
}

}  // namespace
