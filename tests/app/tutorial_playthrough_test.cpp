#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flow/game_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/ui_text.h"
#include "playtest/playtest_runner.h"
#include "playtest/screen_buttons.h"
#include "screens/tutorial/tutorial.h"

namespace {

using playtest::LevelChoice;
using playtest::PlaytestOptions;
using playtest::PlaytestRunner;

// The instructions a player reads in a level, each once, in the order they come up.
std::vector<std::string> InstructionsRead(const LevelChoice& level, bool* won) {
  PlaytestOptions options;
  options.level = level;
  options.player = true;
  options.screenshots = false;
  options.game.frames = 30 * 300;
  PlaytestRunner runner(options);
  std::vector<std::string> read;
  runner.beforeFrame = [&read](engine::World&, int64_t) {
    const Tutorial* tutorial = Tutorial::instance.Get();
    if (!tutorial || !tutorial->tutorialText) return;
    const std::string& text = tutorial->tutorialText->GetComponent<engine::UiText>()->text();
    if (!text.empty() && (read.empty() || read.back() != text)) read.push_back(text);
  };
  app::LoopStats stats;
  std::string error;
  EXPECT_TRUE(runner.Run(stats, &error)) << error;
  *won = runner.levelOutcome() && runner.levelOutcome()->completed;
  return read;
}

// The scripted player plays each tutorial level through the controls each step leaves it: every step
// comes when the player's walk, blow, jump, grab or pick-up calls for it, in the order the level teaches.
TEST(TutorialPlaythrough, EachLevelsStepsComeInOrderAsThePlayerActs) {
  const struct {
    LevelChoice level;
    std::vector<std::string> steps;
  } levels[] = {
      {{0, 1},
       {"Drag the joystick to move", "Tap the button to punch", "Tap the button to jump",
        "Great jump! Walk on", "Tap the button to kick", "Mix punches, kicks and jumps!"}},
      {{0, 2},
       {"Walk up to an enemy and tap the button to grab", "Now punch or kick while you hold him",
        "Well done! Use every move you know", "Crates make good weapons",
        "Walk to the crate and tap the button to lift it", "Tap grab again to throw the crate",
        "Watch out, he explodes! Hit him, then run"}},
      {{0, 3},
       {"Weapons hit much harder", "Tap the button to pick up the bat", "Punch to swing it",
        "Enemies pick up weapons too!"}},
  };
  for (const auto& [level, steps] : levels) {
    bool won = false;
    EXPECT_EQ(InstructionsRead(level, &won), steps) << level.Name();
    EXPECT_TRUE(won) << level.Name();
  }
}

// The shown object of that name, clicked where a player clicks it; false when there is none.
bool ClickShown(const char* name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  return object && playtest::ScreenButtons::Click(*object);
}

// A new player's first run: the start-up, the language screen closed, the first hero picked, the three
// tutorial levels played by the scripted player, each win's next button (after the last it leads to
// chapter select), and chapter select's play button, which opens chapter 1's first level.
TEST(TutorialPlaythrough, AFreshSavePicksAHeroPlaysTheTutorialAndReachesChapterOne) {
  PlaytestOptions options;
  options.player = true;
  options.screenshots = false;
  options.game.frames = 30 * 900;
  PlaytestRunner runner(options);
  std::vector<std::string> levelsPlayed;
  bool picked = false;
  std::string hero;
  runner.beforeFrame = [&](engine::World&, int64_t frame) {
    if (const GameManager* level = GameManager::instance.Get(); level && level->gameStarted) {
      const std::string name =
          std::to_string(level->thisChapterNumber) + "_" + std::to_string(level->thisLevelNumber);
      if (levelsPlayed.empty() || levelsPlayed.back() != name) levelsPlayed.push_back(name);
      hero = GameConstants::selectedHero.Get();
    }
    if (frame % 15 != 0) return;
    if (!picked && engine::SceneManager::GetSceneByName("MainMenu").valid()) {
      ClickShown("ExitButton");
      picked = ClickShown("Hero1Button");
    }
    if (engine::GameObject* next = playtest::ScreenButtons::WinNextButton())
      playtest::ScreenButtons::Click(*next);
    if (engine::SceneManager::GetSceneByName("ChapterSelect").valid()) ClickShown("PlayButton");
  };
  runner.quitWhen = [&levelsPlayed] { return !levelsPlayed.empty() && levelsPlayed.back() == "1_1"; };
  app::LoopStats stats;
  std::string error;
  ASSERT_TRUE(runner.Run(stats, &error)) << error;
  EXPECT_TRUE(picked);
  EXPECT_EQ(hero, "Mark") << "the hero picked plays";
  EXPECT_EQ(levelsPlayed, (std::vector<std::string>{"0_1", "0_2", "0_3", "1_1"}));
  EXPECT_LT(stats.frames, options.game.frames) << "chapter 1's first level was reached";
}

}  // namespace
