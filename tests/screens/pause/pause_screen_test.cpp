/*
 * Pauses and resumes a running level by button, Escape, loss of focus and the hub, and checks the
 * time scale, the visible panels, the last audio call and whether enemies act. Pausing sets the
 * time scale to 0; resuming swaps the pause screen for a countdown that keeps it at 0 until play
 * goes on. Stepping the world still advances the countdown and the pop-in while game time stands
 * still, so the tests can wait through a pause.
 */
#include <gtest/gtest.h>

#include <functional>

#include "combat/enemies/enemy_ai.h"
#include "combat/enemies/enemy_manager.h"
#include "core/flow/game_manager.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/key.h"
#include "engine/scene/scene_manager.h"
#include "screens/hub/ui_manager.h"
#include "screens/hud_level.h"
#include "screens/level_end/ui_lose.h"
#include "screens/pause/ui_pause.h"
#include "screens/power_up/initial_power_up.h"
#include "screens/revive/ui_revive.h"

namespace {

using hud_testing::HudLevel;

// A name that finds nothing counts as not shown, so a negative check holds for a hidden object and
// an absent one alike.
bool Active(HudLevel& level, const char* name) {
  engine::GameObject* object = level.Find(name);
  return object && object->activeInHierarchy();
}

bool ControlsShown(HudLevel& level) {
  return level.hub().joysticCanvas && level.hub().joysticCanvas->activeInHierarchy();
}

// Stops at the first enemy whose AI is enabled. Empty handles and objects without an EnemyAI are
// passed over, and an empty list gives false.
bool AnyEnemyActs() {
  for (const auto& handle : *EnemyManager::enemyList)
    if (auto* enemy = handle ? handle->GetComponent<EnemyAI>() : nullptr; enemy && enemy->enableAI)
      return true;
  return false;
}

class PauseScreenTest : public testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so a pause left open by one does not
  // reach the next.
  HudLevel level;
};

TEST_F(PauseScreenTest, PauseStopsTheGameAndResumeCountsDownBeforePlayGoesOn) {
  ASSERT_TRUE(Active(level, "HUD")) << "the level shows its HUD";
  ASSERT_TRUE(level.Click("PauseButton"));
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_TRUE(Active(level, "PausePanel"));
  EXPECT_FALSE(Active(level, "HUD"));
  EXPECT_EQ(level.LastPauseOrResume(), "PauseAll");
  level.t.StepSeconds(0.5);
  EXPECT_NEAR(level.Find("ResumeButton")->transform().localScale().x, 1, 0.01f) << "pops in on real time";

  ASSERT_TRUE(level.Click("ResumeButton"));
  EXPECT_FALSE(Active(level, "PauseScreen"));
  // The HUD comes back at once, while the controls and the enemies wait for the countdown to end.
  EXPECT_TRUE(Active(level, "HUD"));
  EXPECT_TRUE(Active(level, "Countdown"));
  EXPECT_EQ(level.LastPauseOrResume(), "ResumeAll");
  EXPECT_FALSE(ControlsShown(level)) << "no controls during the countdown";
  level.t.StepSeconds(2.5);
  EXPECT_EQ(engine::Time::TimeScale(), 0) << "still counting down";
  EXPECT_FALSE(AnyEnemyActs());
  // The two steps bracket the end of the countdown: still frozen 2.5 seconds after the resume,
  // running again at 3.7.
  level.t.StepSeconds(1.2);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_FALSE(Active(level, "Countdown"));
  EXPECT_TRUE(ControlsShown(level));
  EXPECT_TRUE(AnyEnemyActs());
}

TEST_F(PauseScreenTest, ASecondPauseDuringTheCountdownStaysPaused) {
  ASSERT_TRUE(level.Click("PauseButton"));
  level.t.StepSeconds(0.5);
  ASSERT_TRUE(level.Click("ResumeButton"));
  level.t.StepSeconds(1.5);
  ASSERT_TRUE(level.Click("PauseButton"));
  // Long enough for the first countdown to have run out. Had the second pause not cancelled it, it
  // would set the time scale back to 1 under the open panel.
  level.t.StepSeconds(5);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_TRUE(Active(level, "PausePanel"));
  EXPECT_FALSE(Active(level, "Countdown"));
  ASSERT_TRUE(level.Click("ResumeButton"));
  level.t.StepSeconds(3.5);
  EXPECT_EQ(engine::Time::TimeScale(), 1) << "the new countdown resumes play";
}

TEST_F(PauseScreenTest, EscapeOpensAndClosesThePauseScreen) {
  // Input is scheduled by frame number: down in the next frame, up in the one after, and the three
  // steps below cover both. The release matters, because the second press has to start from a key
  // that is up.
  level.input->Press(engine::Time::FrameCount() + 1, engine::Key::Escape);
  level.input->Release(engine::Time::FrameCount() + 2, engine::Key::Escape);
  level.t.Step(3);
  EXPECT_TRUE(Active(level, "PausePanel"));
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  level.input->Press(engine::Time::FrameCount() + 1, engine::Key::Escape);
  level.t.Step(3);
  EXPECT_FALSE(Active(level, "PauseScreen"));
  EXPECT_TRUE(Active(level, "HUD"));
  EXPECT_EQ(level.LastPauseOrResume(), "ResumeAll");
  EXPECT_TRUE(Active(level, "Countdown"));
}

TEST_F(PauseScreenTest, LosingFocusPausesInPlayAndDuringTheCountdownButNotWhenPaused) {
  level.t.world().SetFocus(false);
  level.t.Step();
  ASSERT_TRUE(Active(level, "PausePanel")) << "in play";
  level.t.world().SetFocus(true);
  level.t.StepSeconds(0.5);
  ASSERT_TRUE(level.Click("ResumeButton"));
  // No step lies between the resume click and the loss of focus, so this catches the countdown at
  // its very start.
  level.t.world().SetFocus(false);
  level.t.Step();
  EXPECT_TRUE(Active(level, "PausePanel")) << "during the countdown";
  EXPECT_FALSE(Active(level, "Countdown"));
  // Opens the quit question so that there is a state to lose: it must still be showing after focus
  // goes again.
  level.hub().PauseUI()->ShowAreYouSureQuit(true);
  // Focus has to come back first, or the next loss would be no change at all.
  level.t.world().SetFocus(true);
  level.t.world().SetFocus(false);
  level.t.Step();
  EXPECT_TRUE(Active(level, "AreYouSureQuit")) << "a paused game is left as it is";
}

TEST_F(PauseScreenTest, ClosingThroughTheHubResumesAudioAndShowsTheHud) {
  level.hub().Pause(true);
  level.t.Step();
  ASSERT_TRUE(Active(level, "PausePanel"));
  level.hub().Pause(false);
  level.t.Step();
  EXPECT_EQ(level.LastPauseOrResume(), "ResumeAll");
  EXPECT_TRUE(Active(level, "HUD"));
  EXPECT_FALSE(Active(level, "PauseScreen"));
}

TEST_F(PauseScreenTest, RestartKeepsTheLevelFrozenUntilTheReloadedLevelStarts) {
  ASSERT_TRUE(level.Click("PauseButton"));
  level.t.StepSeconds(0.5);
  ASSERT_TRUE(level.Click("RestartButton"));
  EXPECT_TRUE(Active(level, "AreYouSureRestart"));
  EXPECT_FALSE(Active(level, "PausePanel"));
  // Kept only to compare addresses and tell the old hub from the reloaded one; it must not be
  // dereferenced after the restart.
  const UIManager* before = &level.hub();
  level.t.StepSeconds(0.5);
  ASSERT_TRUE(level.Click("Yes"));
  EXPECT_EQ(level.LastPauseOrResume(), "ResumeAll");
  bool frozenWhileLoading = true;
  for (int frame = 0; frame < 300 && UIManager::instance.Get() == before; ++frame) {
    // One frame with time running turns the flag false for good, so a brief thaw during loading is
    // caught as well. The limit of 300 frames ends the wait if no new hub appears.
    frozenWhileLoading = frozenWhileLoading && engine::Time::TimeScale() == 0;
    level.t.Step();
  }
  EXPECT_TRUE(frozenWhileLoading);
  ASSERT_NE(UIManager::instance.Get(), before) << "the level was loaded again";
  level.t.Step(2);
  // The expected scale is the slow-motion value, not 1, because the new level opens with its
  // power-up offer.
  EXPECT_EQ(engine::Time::TimeScale(), InitialPowerUp::kSlowMotion) << "running, slowed under its power-up offer";
}

TEST_F(PauseScreenTest, NothingPausesOnceTheLevelIsOverOrWhileAnotherScreenHoldsThePlay) {
  struct Case {
    const char* what;
    std::function<void(bool)> set;
  };
  UIManager& hub = level.hub();
  const Case cases[] = {
      {"level-start panel", [&](bool on) { hub.PowerUpUI()->gameObject().SetActive(on); }},
      {"revive screen", [&](bool on) { hub.ReviveUI()->ToggleObject(on); }},
      {"lose screen", [&](bool on) { hub.LoseUI()->ToggleObject(on); }},
      {"level over", [](bool on) { GameManager::instance->gameOver = on; }},
  };
  // The cases share one level, so each is switched off again before the next; otherwise an earlier
  // screen could be what blocks the pause.
  for (const Case& c : cases) {
    c.set(true);
    // Read after the case is switched on, since the scale to be preserved is not 1 in every case.
    const float running = engine::Time::TimeScale();  // the level-start panel slows the level down
    hub.Pause(true);
    level.t.Step();
    EXPECT_FALSE(Active(level, "PauseScreen")) << c.what;
    EXPECT_EQ(engine::Time::TimeScale(), running) << c.what;
    c.set(false);
  }
}

}  // namespace
