/*
 * Runs whole levels through HudLevel and checks how a story dialog takes over the screen and hands
 * it back. DialogManager::instance is the way into an open dialog and, once it reads false, the
 * sign that the story is over. One fixture waits for the dialog its level opens by itself; the
 * other waits for enemies and leaves the opening to the test, mostly through OpenDialog. Taps and
 * key presses move the lines on, and the enemies' enableAI, enabled and isKinematic flags show
 * whether the freeze holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/enemies/enemy_ai.h"
#include "combat/hero/player_combat.h"
#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/i18n/translations.h"
#include "engine/input/key.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/figure_renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "screens/hub/ui_manager.h"
#include "screens/hud_level.h"
#include "screens/power_up/initial_power_up.h"
#include "screens/story/dialog_manager.h"
#include "screens/story/dialog_portrait.h"
#include "screens/story/dialog_trigger.h"

namespace {

using hud_testing::HudLevel;
using Type = DialogManager::AllDialogTypes;

// Searches the world afresh on each call, so the pointers fit the moment of asking. Tagged objects
// without an EnemyAI are left out, and the order is whatever the tag search gives.
std::vector<EnemyAI*> Enemies() {
  std::vector<EnemyAI*> found;
  for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Enemy"))
    if (auto* ai = object->GetComponent<EnemyAI>()) found.push_back(ai);
  return found;
}

// All conditions must hold at once, and an enemy without a rigidbody counts as not frozen. A false
// result therefore does not prove a release, which is why the tests check the separate flags for
// that.
bool Frozen(const EnemyAI& ai) { return !ai.enableAI && !ai.enabled() && ai.rb && ai.rb->isKinematic; }

bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

bool ControlsShown(HudLevel& level) { return Shown(level.hub().joysticCanvas); }

// Gives the translation key rather than the words on the panel, so a comparison holds in any
// language. A dialog without its text element gives an empty string.
std::string LineTerm(const DialogManager& dialog) { return dialog.dialogLoc ? dialog.dialogLoc->term() : ""; }

// A tap on the dialog's panel, as the player's click.
bool Tap(HudLevel& level) {
  DialogManager* dialog = DialogManager::instance.Get();
  // No open dialog makes the tap fail instead of crash, so a test that taps once too often stops
  // at its own assertion.
  if (!dialog) return false;
  for (auto* rect : dialog->gameObject().GetComponentsInChildren<engine::RectTransform>())
    if (rect->gameObject().name == "DialogTapArea") return level.Click(&rect->gameObject());
  return false;
}

// The panel made from its template, as a trigger makes it, with the given speaker and lines.
DialogManager* OpenDialog(HudLevel& level, engine::GameObject* speaker, std::vector<dialogInfo> lines) {
  // The speaker, which may be null, and the lines are handed over before any frame runs. After the
  // two frames below the first line is up, and callers read it at once.
  engine::GameObject* panel = engine::Templates::Instantiate(DialogTrigger::kDialogsTemplate);
  auto* dialog = panel->GetComponent<DialogManager>();
  dialog->CreateEnemy(speaker);
  dialog->dialogs = std::move(lines);
  level.t.Step(2);
  return dialog;
}

// Level 1-2 opens with its story: the enemy speaks first, the hero answers, an action line closes it.
class LevelStartDialogTest : public testing::Test {
 protected:
  // The dialog opens once the first wave is out; its trigger hides itself half a second later.
  LevelStartDialogTest() {
    // Stops at the first frame with a dialog and gives up after 300, so a level that never opens
    // one fails in the test's own null check instead of hanging here.
    for (int frame = 0; frame < 300 && !DialogManager::instance; ++frame) level.t.Step();
    level.t.StepSeconds(DialogTrigger::kHideDelay + 0.1);
  }
  // Members are built before the constructor body runs, so the waiting loop above already has a
  // running level to step.
  HudLevel level{"Level_1_2"};
};

TEST_F(LevelStartDialogTest, PlaysItsLinesOneTapEachThenStartsTheLevel) {
  DialogManager* dialog = DialogManager::instance.Get();
  ASSERT_NE(dialog, nullptr) << "the level-start trigger opened the dialog";
  EXPECT_TRUE(dialog->isLevelStartDialog);
  const std::vector<EnemyAI*> enemies = Enemies();
  ASSERT_FALSE(enemies.empty());
  for (const EnemyAI* ai : enemies) EXPECT_TRUE(Frozen(*ai)) << ai->gameObject().name;
  EXPECT_FALSE(ControlsShown(level));
  EXPECT_FALSE(engine::GameObject::Find("DialogTrigger")) << "each trigger plays once";

  struct Line {
    std::string term;
    bool hero, enemy, action;
  };
  // Each row is the state before its tap: the key on show, then which of the hero, the enemy and
  // the action panel is visible. Exactly one of the three is true in each row.
  const Line lines[] = {{"story/chapter1/l2_1", false, true, false},
                        {"story/chapter1/l2_2", true, false, false},
                        {"story/chapter1/l2_3", false, false, true}};
  // Line i is checked first and moved on afterwards. The rows at 0 and 2 are left by a tap and row
  // 1 by Space, so both ways are used in one run.
  for (size_t i = 0; i < std::size(lines); ++i) {
    const Line& line = lines[i];
    EXPECT_EQ(LineTerm(*dialog), line.term) << i;
    EXPECT_EQ(Shown(dialog->player1Holder), line.hero) << i;
    EXPECT_EQ(Shown(dialog->enemyHolder), line.enemy) << i;
    EXPECT_EQ(Shown(dialog->actionPanel), line.action) << i;
    if (i == 0) {
      EXPECT_EQ(dialog->character2NameText->text(), "Vex");
    }
    if (line.action) {
      EXPECT_EQ(dialog->actionDialogText->text(), "The gang cracks its knuckles.");
    }
    // The lines move on by a tap and by the Space key alike.
    if (i % 2 == 0) {
      ASSERT_TRUE(Tap(level)) << i;
    } else {
      // Input is scheduled by sampled frame. With 10 frames sampled so far, the press falls on
      // frame 11 and the release on 12, and three steps run past both.
      level.input->Press(level.input->framesSampled() + 1, engine::Key::Space)
          .Release(level.input->framesSampled() + 2, engine::Key::Space);
      level.t.Step(3);
    }
    // For i = 0 and 1 the dialog must still be open; for i = 2 the second half is true and the
    // check after the loop decides. It has to be fatal, because the next pass reads through the
    // raw dialog pointer.
    ASSERT_TRUE(DialogManager::instance || i + 1 == std::size(lines))
        << "n lines take n taps, and one more to close";
  }
  level.t.Step(2);
  EXPECT_FALSE(DialogManager::instance) << "the last tap closed the dialog";
  for (const EnemyAI* ai : Enemies()) {
    EXPECT_TRUE(ai->enableAI && ai->enabled()) << ai->gameObject().name;
    EXPECT_FALSE(ai->rb->isKinematic) << ai->gameObject().name;
  }
  EXPECT_TRUE(ControlsShown(level));
  EXPECT_TRUE(level.hub().PowerUpUI()->gameObject().activeSelf())
      << "the level-start panel opens after the story";
}

TEST_F(LevelStartDialogTest, SpeakersArePortraitsOfTheLiveFiguresWithNothingElseOfTheUnits) {
  DialogManager* dialog = DialogManager::instance.Get();
  ASSERT_NE(dialog, nullptr);
  const size_t aiCount = engine::World::Current().FindObjectsOfType<EnemyAI>().size();
  const auto* hero = engine::GameObject::FindWithTag("Player");
  ASSERT_NE(hero, nullptr);
  for (const engine::Handle<engine::GameObject>& stand :
       {dialog->playerSpawnPoint, dialog->enemySpawnPoint}) {
    const auto* portrait = stand->GetComponentInChildren<DialogPortrait>(true);
    ASSERT_NE(portrait, nullptr);
    ASSERT_TRUE(portrait->source);
    const auto* live = portrait->source->GetComponentInChildren<engine::FigureRenderer>(true);
    const auto* drawn = portrait->GetComponent<engine::FigureRenderer>();
    // The likeness is compared with the live figure rather than with fixed values, so the check
    // does not depend on which costume or pose the unit has at that moment.
    EXPECT_EQ(drawn->costume.shirt, live->costume.shirt);
    EXPECT_EQ(drawn->pose, live->pose);
    EXPECT_EQ(portrait->gameObject().components().size(), 2u)
        << "a figure and its likeness, no body or behaviour";
    EXPECT_EQ(portrait->gameObject().tag, "Untagged");
  }
  EXPECT_EQ(dialog->playerSpawnPoint->GetComponentInChildren<DialogPortrait>()->source.Get(), hero);
  EXPECT_EQ(engine::World::Current().FindObjectsOfType<EnemyAI>().size(), aiCount) << "no unit was copied";
  // A likeness that carried the hero's tag would turn up in tag searches such as
  // FindWithTag("Player"), so the count has to stay at one while the portrait stands.
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Player").size(), 1u);
}

class StoryDialogTest : public testing::Test {
 protected:
  // Level 1-1 once its first wave is out.
  StoryDialogTest() {
    // Waits for two enemies because some tests need a second one beside the speaker. The wait ends
    // after 300 frames in any case, so those tests assert the count themselves.
    for (int frame = 0; frame < 300 && Enemies().size() < 2; ++frame) level.t.Step();
  }
  HudLevel level;
};

TEST_F(StoryDialogTest, ADialogWithoutSpeakerOrSoundStillEndsAndReleasesTheEnemies) {
  // The world may or may not have an audio manager at this point. If there is one it is destroyed,
  // and a frame is run before the check that it is gone.
  if (AudioManager* audio = AudioManager::instance.Get()) engine::Destroy(&audio->gameObject());
  level.t.Step();
  ASSERT_FALSE(AudioManager::instance);
  // With a single line the first tap is also the closing one, so one Tap covers the whole way out.
  DialogManager* dialog = OpenDialog(level, nullptr, {{Type::PLAYER, "", "chapter1/l1_1", ""}});
  ASSERT_TRUE(dialog->dialogSystemReady) << "a missing speaker does not keep the taps out";
  EXPECT_EQ(LineTerm(*dialog), "story/chapter1/l1_1");
  for (const EnemyAI* ai : Enemies()) EXPECT_TRUE(Frozen(*ai));
  ASSERT_TRUE(Tap(level));
  level.t.Step();
  EXPECT_FALSE(DialogManager::instance);
  for (const EnemyAI* ai : Enemies()) EXPECT_TRUE(ai->enableAI && ai->enabled());
  EXPECT_TRUE(ControlsShown(level));
}

TEST_F(StoryDialogTest, ReleaseGivesBackOnlyWhatTheFreezeTook) {
  std::vector<EnemyAI*> enemies = Enemies();
  ASSERT_GE(enemies.size(), 2u);
  // Only enabled is left on for this enemy, so that is all the freeze can take from it. A release
  // that simply switched everything on would drop the older hold.
  EnemyAI& held = *enemies[0];  // held back by something else, such as a grab
  held.enableAI = false;
  held.rb->isKinematic = true;
  OpenDialog(level, &enemies[1]->gameObject(), {{Type::ENEMY, "Vex", "chapter1/l1_2", ""}});
  for (const EnemyAI* ai : enemies) EXPECT_TRUE(Frozen(*ai));
  ASSERT_TRUE(Tap(level));
  EXPECT_FALSE(DialogManager::instance);
  EXPECT_FALSE(held.enableAI) << "still held as before the dialog";
  EXPECT_TRUE(held.rb->isKinematic);
  // The other enemy was free before the dialog, so it must get back both its AI and its moving
  // body.
  EXPECT_TRUE(enemies[1]->enableAI && !enemies[1]->rb->isKinematic);
}

// A trigger whose data names a second speaker gives the second enemy's frame the next nearest enemy.
TEST_F(StoryDialogTest, ASecondSpeakerIsTheNextNearestEnemyToTheTrigger) {
  DialogTrigger* trigger = engine::World::Current().FindObjectOfType<DialogTrigger>();
  ASSERT_NE(trigger, nullptr) << "level 1-1 has a dialog on the way";
  std::vector<EnemyAI*> enemies = Enemies();
  ASSERT_GE(enemies.size(), 2u);
  const engine::Vector3 at = trigger->transform().position();
  // Works out the expected order separately from the trigger. Distance is measured from the
  // trigger, not from the hero, so enemies[0] should be the first speaker and enemies[1] the
  // second.
  std::sort(enemies.begin(), enemies.end(), [&](const EnemyAI* a, const EnemyAI* b) {
    return engine::Vector3::Distance(a->transform().position(), at) <
           engine::Vector3::Distance(b->transform().position(), at);
  });
  // The flag has to be set before CreateDialogs, which is called directly so that the hero need
  // not walk to the trigger.
  trigger->secondSpeaker = true;
  trigger->CreateDialogs();
  level.t.Step(2);
  DialogManager* dialog = DialogManager::instance.Get();
  ASSERT_NE(dialog, nullptr);
  const auto* first = dialog->enemySpawnPoint->GetComponentInChildren<DialogPortrait>(true);
  const auto* second = dialog->enemy2SpawnPoint->GetComponentInChildren<DialogPortrait>(true);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->source.Get(), &enemies[0]->gameObject());
  EXPECT_EQ(second->source.Get(), &enemies[1]->gameObject());
}

TEST_F(StoryDialogTest, LinesFollowTheirTypeTheHerosGenderAndTheLanguage) {
  auto* hero = engine::World::Current().FindObjectOfType<PlayerCombat>();
  ASSERT_NE(hero, nullptr);
  hero->playerGender = Gender::FEMALE;
  ASSERT_TRUE(level.t.world().Service<engine::Translations>()->SetLanguage("French"));
  EnemyAI* speaker = Enemies().front();
  // The values of a line are its type, the speaker's name, the text key and a key for a female
  // hero. With the hero set to FEMALE the second line shows l3_2f, while the lines whose last
  // value is empty keep their ordinary key. The action line comes first to show that its panel
  // goes away when a speaker follows.
  DialogManager* dialog = OpenDialog(level, &speaker->gameObject(),
                                     {{Type::ACTION, "", "chapter1/l2_3", ""},
                                      {Type::ENEMY2, "Boulder", "chapter1/l3_2", "chapter1/l3_2f"},
                                      {Type::ENEMY, "Vex", "chapter1/l1_2", ""}});
  struct Seen {
    std::string term;
    bool action, enemy2, enemy;
  };
  const Seen seen[] = {{"story/chapter1/l2_3", true, false, false},
                       {"story/chapter1/l3_2f", false, true, false},
                       {"story/chapter1/l1_2", false, false, true}};
  for (const Seen& s : seen) {
    if (s.action) {
      EXPECT_EQ(dialog->actionDialogText->text(), "La bande fait craquer ses jointures.") << "translated";
    }
    EXPECT_EQ(LineTerm(*dialog), s.term);
    EXPECT_EQ(Shown(dialog->actionPanel), s.action) << s.term << ": no action panel over a speaker";
    EXPECT_EQ(Shown(dialog->enemy2Holder), s.enemy2) << s.term;
    if (s.enemy2) {
      EXPECT_EQ(dialog->character3NameText->text(), "Boulder");
    }
    EXPECT_EQ(Shown(dialog->enemyHolder), s.enemy) << s.term;
    // The tap is made after the checks of its line, and the third one also closes the dialog, so
    // nothing may read through the dialog pointer after the loop.
    ASSERT_TRUE(Tap(level));
  }
}

// The first level of a chapter plays its story over a dark level with the HUD away; later levels
// keep the HUD up under the panel.
TEST(StoryDialogLevels, OnlyAChaptersFirstLevelPutsTheHudAwayDuringADialog) {
  struct Case {
    const char* level;
    bool hudDuringDialog;
  };
  for (const Case c : {Case{"Level_1_1", false}, Case{"Level_1_4", true}}) {
    // Each case gets its own level, which is torn down at the end of the pass, so the state of the
    // HUD cannot carry over from one level to the next.
    HudLevel level(c.level);
    // A level-start dialog opens once the first wave is out; any other dialog is opened here then.
    for (int frame = 0; frame < 300 && !DialogManager::instance && Enemies().empty(); ++frame) level.t.Step();
    if (!DialogManager::instance) {
      ASSERT_FALSE(Enemies().empty()) << c.level;
      OpenDialog(level, &Enemies().front()->gameObject(), {{Type::PLAYER, "", "chapter1/l1_1", ""}});
    }
    ASSERT_TRUE(DialogManager::instance) << c.level;
    // The HUD is looked up while the dialog is open, when it may be inactive. The same pointer is
    // used after the story, so the check is that this very object comes back.
    engine::GameObject* hud = level.Find("HUD");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->activeInHierarchy(), c.hudDuringDialog) << c.level;
    while (DialogManager::instance) ASSERT_TRUE(Tap(level)) << c.level;
    EXPECT_TRUE(hud->activeInHierarchy()) << c.level << ": the HUD is back after the story";
  }
}

TEST_F(StoryDialogTest, TheSecondLineOfChapterTwoLevelNinesSecondDialogWaitsTwoSeconds) {
  GameManager* manager = GameManager::instance.Get();
  ASSERT_NE(manager, nullptr);
  // These values must be in place before OpenDialog, since opening the panel raises dialogCounter
  // from 1 to 2 and so makes this the second dialog of level 2-9.
  manager->thisChapterNumber = 2;
  manager->thisLevelNumber = 9;
  manager->dialogCounter = 1;  // one dialog was played before this one
  DialogManager* dialog =
      OpenDialog(level, &Enemies().front()->gameObject(),
                 {{Type::ENEMY, "Vex", "chapter1/l1_2", ""}, {Type::PLAYER, "", "chapter1/l1_3", ""}});
  ASSERT_EQ(manager->dialogCounter, 2);
  // A true result only says that the click landed on the tap area. Whether the dialog acted on it
  // shows in the key, which must still be that of the first line.
  ASSERT_TRUE(Tap(level));
  EXPECT_EQ(LineTerm(*dialog), "story/chapter1/l1_2") << "held during its first two seconds";
  level.t.StepSeconds(DialogManager::kStartDelay);
  ASSERT_TRUE(Tap(level));
  EXPECT_EQ(LineTerm(*dialog), "story/chapter1/l1_3");
}

}  // namespace
