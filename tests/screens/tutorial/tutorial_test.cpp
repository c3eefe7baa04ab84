/*
 * Opens tutorial levels, calls the steps of Tutorial directly and checks what the player can then
 * see and press. A step is judged by its instruction, by the place of the pointing hand and by the
 * state of five action buttons. PressKey feeds key strokes into the level, and PressRecorder
 * listens on InputManager for those that come through as actions. Several tests also follow state
 * that reaches beyond the tutorial: the global time scale during the freeze, and the enemies held
 * back for the crate.
 */
#include "screens/tutorial/tutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/controls/input_manager.h"
#include "combat/controls/ui_button.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_pickup.h"
#include "core/flow/game_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/key.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/ui_text.h"
#include "screens/hub/ui_manager.h"
#include "screens/hud_level.h"

namespace {

using hud_testing::HudLevel;

Tutorial& TheTutorial() {
  EXPECT_TRUE(Tutorial::instance) << "a tutorial level has its tutorial";
  return *Tutorial::instance;
}

bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// "on": the button sends input; "shown": a player sees it.
struct ButtonState {
  bool on, shown;
  // The default comparison lets one EXPECT_EQ check both flags together, so a button that is
  // visible but dead, or hidden but live, does not pass.
  bool operator==(const ButtonState&) const = default;
};
// The two flags come from different places: enabled belongs to the button component, while
// visibility depends on its object and all the parents above. The handle must point to a button,
// as it is not checked here.
ButtonState StateOf(const engine::Handle<UIButton>& button) {
  return {button->enabled(), button->gameObject().activeInHierarchy()};
}

std::string InstructionTerm(const Tutorial& tutorial) { return tutorial.tutorialText->term(); }
// Reads the words now on the screen, from the text component that sits on the same object as the
// localized one.
std::string InstructionText(const Tutorial& tutorial) {
  return tutorial.tutorialText->GetComponent<engine::UiText>()->text();
}

// Every press of an action that reaches the hero, from the screen or from a key.
class PressRecorder {
 public:
  PressRecorder() {
    // The callback keeps this, so the recorder must stay at its address until the destructor
    // unsubscribes it.
    id_ = InputManager::onInputEvent.Subscribe([this](const std::string& action, BUTTONSTATE state) {
      // Releases are dropped, so one key stroke adds at most one entry.
      if (state == BUTTONSTATE::PRESS) presses.push_back(action);
    });
  }
  // The event is static and outlives the recorder; without this call the next input would reach a
  // destroyed object.
  ~PressRecorder() { InputManager::onInputEvent.Unsubscribe(id_); }
  std::vector<std::string> presses;

 private:
  uint64_t id_ = 0;
};

// The key goes down on the next sampled frame and up on the one after, and the third step leaves a
// frame for the effects to show before the caller checks.
void PressKey(HudLevel& level, engine::Key key) {
  level.input->Press(level.input->framesSampled() + 1, key).Release(level.input->framesSampled() + 2, key);
  level.t.Step(3);
}

TEST(TutorialTest, ALevelOpensOnTheMoveStepWithEveryButtonOffAndItsKeyDoingNothing) {
  HudLevel level("Level_0_1");
  Tutorial& tutorial = TheTutorial();
  EXPECT_EQ(InstructionTerm(tutorial), "tut1");
  EXPECT_EQ(InstructionText(tutorial), "Drag the joystick to move");
  EXPECT_TRUE(Shown(tutorial.tutorialBg)) << "the text has its backdrop";
  EXPECT_TRUE(Shown(tutorial.joyStick));
  // The hand is a child of whatever it points at, so its parent tells which control is being
  // taught.
  EXPECT_EQ(&tutorial.tutorialHand->transform().parent()->gameObject(), tutorial.joyStick.Get());
  for (const auto* button : {&tutorial.punchButton, &tutorial.kickButton, &tutorial.jumpButton,
                             &tutorial.grabButton, &tutorial.blockButton})
    EXPECT_EQ(StateOf(*button), (ButtonState{false, false})) << (*button)->actionDown;

  PressRecorder recorder;
  PressKey(level, engine::Key::J);
  PressKey(level, engine::Key::K);
  EXPECT_TRUE(recorder.presses.empty()) << "the keys stand in for buttons that are off";

  tutorial.ShowPunchTutorial();
  PressKey(level, engine::Key::J);
  PressKey(level, engine::Key::K);
  // Exactly one entry is expected from the two keys, as J gets through and K adds nothing.
  EXPECT_EQ(recorder.presses, std::vector<std::string>{"Punch"}) << "only the punch taught is on";
}

// Each step as its trigger or press starts it, for the hero who learns the punch first and the one
// who learns the kick first: the button that is on, the hand on it, the text.
TEST(TutorialTest, TheFirstAndSecondAttackStepsSwapPunchAndKickForSkylar) {
  // All four cases share one level, so each step also has to switch off the button that the step
  // before it had taught.
  HudLevel level("Level_0_1");
  Tutorial& tutorial = TheTutorial();
  struct Case {
    const char* hero;
    void (Tutorial::*step)();
    const char* text;
    // A pointer to member names the button without needing a tutorial, so the table can state for
    // each hero which of them the same step should teach.
    engine::Handle<UIButton> Tutorial::*taught;
    bool secondHand;
  } cases[] = {
      {"Mark", &Tutorial::ShowPunchTutorial, "Tap the button to punch", &Tutorial::punchButton, false},
      {"Mark", &Tutorial::ShowKickTutorial, "Tap the button to kick", &Tutorial::kickButton, false},
      {"Skylar", &Tutorial::ShowPunchTutorial, "Tap the button to kick", &Tutorial::kickButton, true},
      {"Skylar", &Tutorial::ShowKickTutorial, "Tap the button to punch", &Tutorial::punchButton, false},
  };
  for (const Case& c : cases) {
    // The hero is set before the step is called, because the same step teaches another attack when
    // the name changes: ShowPunchTutorial teaches the kick for Skylar.
    GameConstants::selectedHero = c.hero;
    (tutorial.*c.step)();
    level.t.Step();
    const UIButton& taught = *(tutorial.*c.taught);
    SCOPED_TRACE(std::string(c.hero) + " " + taught.actionDown);
    EXPECT_EQ(InstructionText(tutorial), c.text);
    for (const auto* button : {&tutorial.punchButton, &tutorial.kickButton, &tutorial.jumpButton,
                               &tutorial.grabButton, &tutorial.blockButton}) {
      // Compared by address, so exactly the taught button must be on and shown while the other
      // four are neither.
      const bool isTaught = button->Get() == &taught;
      EXPECT_EQ(StateOf(*button), (ButtonState{isTaught, isTaught})) << (*button)->actionDown;
    }
    EXPECT_TRUE(Shown(tutorial.blackBG));
    EXPECT_EQ(Shown(tutorial.tutorialHand2), c.secondHand);
    if (!c.secondHand) {
      EXPECT_TRUE(Shown(tutorial.tutorialHand)) << "a hand points at the taught button";
      EXPECT_EQ(&tutorial.tutorialHand->transform().parent()->gameObject(), &taught.gameObject());
    }
  }
}

// A stick put away by a step: the arrow keys no longer walk the hero; back out, they do.
TEST(TutorialTest, TheArrowKeysWalkOnlyWhileTheStickIsOut) {
  HudLevel level("Level_0_1");
  Tutorial& tutorial = TheTutorial();
  engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
  ASSERT_NE(hero, nullptr);
  // Holds Left from the first to the twentieth frame and runs 25, so the release is included. The
  // result is the signed change in x, near zero when the keys are ignored.
  auto walk = [&] {
    const float x = hero->transform().position().x;
    level.input->Press(level.input->framesSampled() + 1, engine::Key::Left)
        .Release(level.input->framesSampled() + 20, engine::Key::Left);
    level.t.Step(25);
    return hero->transform().position().x - x;
  };
  tutorial.HideAll();
  EXPECT_NEAR(walk(), 0, 0.01f);
  tutorial.ShowMoveWithoutTutorial();
  EXPECT_GT(std::abs(walk()), 0.5f);
}

// The grab kick's freeze holds until the punch, which lets the game go at once; a punch before the
// grab kick's step does not use up that way out.
TEST(TutorialTest, TheGrabKickFreezeEndsWithThePunchEvenAfterAnEarlierPunch) {
  HudLevel level("Level_0_2");
  Tutorial& tutorial = TheTutorial();
  EXPECT_EQ(InstructionTerm(tutorial), "tut6");
  tutorial.ShowGrabTutorial();
  PressKey(level, engine::Key::J);  // off: nothing
  tutorial.PunchTutorialLevel2();   // a punch press before its time
  tutorial.ShowGrabKickTutorial();
  // The freeze comes a second after the step, so 1.2 seconds goes past it with a little to spare.
  level.t.StepSeconds(1.2);
  EXPECT_EQ(engine::Time::TimeScale(), 0) << "frozen a second after the grab kick's step";
  EXPECT_TRUE(tutorial.Frozen());
  // Keys must still be read while the time scale is 0, as this press is what ends the freeze.
  PressKey(level, engine::Key::J);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(InstructionTerm(tutorial), "tut8");
  for (const auto* button : {&tutorial.punchButton, &tutorial.kickButton, &tutorial.jumpButton,
                             &tutorial.grabButton, &tutorial.blockButton})
    EXPECT_EQ(StateOf(*button), (ButtonState{true, true})) << (*button)->actionDown;
}

TEST(TutorialTest, TheTimeScaleComesBackOnEveryWayOutOfTheFreeze) {
  enum class Exit { Pause, Quit, Death };
  for (Exit exit : {Exit::Pause, Exit::Quit, Exit::Death}) {
    SCOPED_TRACE(static_cast<int>(exit));
    // A new level for each way out, so that a freeze left by one cannot hide in the next.
    HudLevel level("Level_0_2");
    Tutorial& tutorial = TheTutorial();
    tutorial.ShowGrabTutorial();
    tutorial.ShowGrabKickTutorial();
    if (exit == Exit::Death) {
      // The hero goes down before the freeze comes due.
      GameManager::instance->LoseLevel();
      // Two seconds go well past the moment at which the freeze would have come, so a step still
      // waiting to freeze the game would be caught.
      level.t.StepSeconds(2);
      EXPECT_EQ(engine::Time::TimeScale(), 1) << "no freeze once the game is over";
      continue;
    }
    level.t.StepSeconds(1.2);
    ASSERT_EQ(engine::Time::TimeScale(), 0);
    if (exit == Exit::Pause) {
      level.hub().Pause(true);
      level.t.Step(2);
      level.hub().Pause(false);
      // The scale is read only after four more seconds, so a freeze that returned after the pause
      // would show as well.
      level.t.StepSeconds(4);
    } else {
      // Leaving takes the tutorial away, and with it the punch that would have ended the freeze,
      // so the scale has to be restored on the way out.
      level.OpenChapterSelect();
      level.t.Step(5);
      EXPECT_FALSE(Tutorial::instance) << "the level is gone";
    }
    EXPECT_EQ(engine::Time::TimeScale(), 1);
  }
}

// Enemies held back by the crate's lesson are not found by this search, so the count falls to 0
// during it and rises again afterwards.
int ActiveEnemies() { return static_cast<int>(engine::GameObject::FindGameObjectsWithTag("Enemy").size()); }

// The hero takes the level's crate, as its grab does.
void TakeTheCrate(HudLevel& level) {
  engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
  for (WeaponPickup* pickup : engine::World::Current().FindObjectsOfType<WeaponPickup>())
    if (pickup->weapon && pickup->weapon->weaponName == "Crate") {
      pickup->gameObject().SendMessage("OnPickup", hero);
      level.t.StepSeconds(0.3);
      // Returns straight after the frames have run, so the loop does not go on through pickups
      // gathered before them.
      return;
    }
  ADD_FAILURE() << "the level has no crate";
}

// The crate's lesson holds the enemies back until the crate is in hand; a crate taken before the
// lesson leaves them in the fight, and the lesson's steps then switch no button off.
TEST(TutorialTest, TheCrateLessonBringsTheEnemiesBackWhicheverComesFirst) {
  for (bool crateFirst : {false, true}) {
    SCOPED_TRACE(crateFirst ? "crate first" : "lesson first");
    HudLevel level("Level_0_2");
    Tutorial& tutorial = TheTutorial();
    // Counted before the crate or the lesson can change anything, as the number both orders must
    // come back to.
    const int fighting = ActiveEnemies();
    ASSERT_GT(fighting, 0);
    if (crateFirst) TakeTheCrate(level);
    tutorial.ShowCrateIntro();
    tutorial.ShowPickUpCrateTutorial();
    level.t.Step();
    // Only the lesson-first order has a state in between to check. With the crate already in hand,
    // the same two steps must leave the enemies and the buttons as they were.
    if (!crateFirst) {
      EXPECT_EQ(ActiveEnemies(), 0) << "held back while the crate is taught";
      EXPECT_EQ(StateOf(tutorial.punchButton), (ButtonState{false, false}));
      TakeTheCrate(level);
      EXPECT_EQ(InstructionTerm(tutorial), "tut11");
    }
    EXPECT_EQ(ActiveEnemies(), fighting);
    EXPECT_EQ(StateOf(tutorial.punchButton), (ButtonState{true, true}));
    EXPECT_TRUE(tutorial.crateGrabbed);
  }
}

TEST(TutorialTest, ACrateOutsideTheCrateLevelChangesNothing) {
  HudLevel level("Level_0_1");
  Tutorial& tutorial = TheTutorial();
  // The step is called directly in a level that teaches something else, where it must neither set
  // its flag nor replace the opening instruction.
  tutorial.ShowCrateGrabbedTutorial();
  level.t.StepSeconds(0.3);
  EXPECT_FALSE(tutorial.crateGrabbed);
  EXPECT_TRUE(Shown(tutorial.joyStick));
  EXPECT_EQ(InstructionTerm(tutorial), "tut1");
}

}  // namespace
