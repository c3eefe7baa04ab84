/*
 * Checks the level's interface hub from within a loaded level: which screens are open, the hit
 * popups, the counters, the flying coin icons with their pools, and the pause dialog of a tutorial
 * level. The tests set the game manager's numbers, call the hub or click its buttons, and look at
 * the resulting objects. A counter's text changes only when the hub is told to refresh it, so
 * setting a number and showing it are separate steps throughout.
 */
#include "screens/hub/ui_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flow/game_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "screens/hub/ui_game.h"
#include "screens/hub/ui_object_pooler.h"
#include "screens/hud_level.h"

namespace {

using engine::GameObject;

class HubTest : public testing::Test {
 protected:
  UIManager& hub() { return level.hub(); }
  UIGame& hud() { return *hub().GameUI(); }
  // An object that is not found counts as not active, the same as one hidden by its parent.
  bool Active(const char* name) {
    GameObject* object = level.Find(name);
    return object && object->activeInHierarchy();
  }
  // The indices of the hit popups on screen.
  std::vector<int> PopupsShown() {
    std::vector<int> shown;
    for (size_t i = 0; i < hub().allHitNotifications.size(); ++i)
      if (hub().allHitNotifications[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
  }
  hud_testing::HudLevel level;
};

TEST_F(HubTest, TheLevelStartsWithItsHudAndCountersAndTheOtherScreensHidden) {
  EXPECT_TRUE(Active("HUD"));
  for (const char* screen : {"PauseScreen", "SkipScreen", "ReviveScreen", "WinScreen", "LoseScreen"})
    EXPECT_FALSE(Active(screen)) << screen;
  // The manager's fields are plain numbers here; the texts follow with the two update calls below.
  GameManager::instance->coinsCollected = 7;
  GameManager::instance->gemsCollected = 2;
  hub().UpdateCoins();
  hub().UpdateGems();
  EXPECT_EQ(hub().coinsText->text(), "7");
  EXPECT_EQ(hub().gemsText->text(), "2");
  ASSERT_TRUE(hud().emptyObjectCoin);
  // The names are compared letter by letter, spelling included.
  EXPECT_EQ(hud().emptyObjectCoin->name, "coinRefrence");
  EXPECT_EQ(hud().emptyObjectGem->name, "gemRefrence");
}

TEST_F(HubTest, AHitCountShowsItsOwnPopupBesideTheHero) {
  const int popups = static_cast<int>(hub().allHitNotifications.size());
  // The cases below use popups 1 and 2, so there must be at least three entries.
  ASSERT_GE(popups, 3);
  struct Case {
    int counter;
    bool right;
    std::vector<int> shown;
  };
  // The cases run in order on the same hub, and each expectation builds on the one before: 2
  // replaces 1, the two counts past the end leave 2 standing, and 0 clears it.
  const Case cases[] = {
      {1, true, {1}},          {2, false, {2}},
      {popups, true, {2}},                     // a count past the popups changes nothing
      {popups + 4, true, {2}}, {0, true, {}},  // 0 hides them all
  };
  for (const Case& c : cases) {
    hub().UpdateHitNotifications(c.counter, c.right, "");
    level.t.StepSeconds(0.4);
    EXPECT_EQ(PopupsShown(), c.shown) << c.counter;
    // A count without a popup of its own has nothing more to check, and would index past the end
    // of the list.
    if (c.shown.empty() || c.counter >= popups) continue;
    GameObject& popup = *hub().allHitNotifications[static_cast<size_t>(c.counter)];
    EXPECT_EQ(popup.GetComponent<engine::RectTransform>()->anchoredPosition.x, c.right ? 300 : -300);
    // rfind with position 0 matches only at the start, so the text must begin with the count,
    // whatever term follows.
    EXPECT_EQ(popup.GetComponentInChildren<engine::UiText>()->text().rfind(std::to_string(c.counter), 0), 0u);
    EXPECT_GT(popup.transform().localScale().x, 0.5f) << "popped in";
  }
}

TEST_F(HubTest, HidingTheHudTwiceKeepsTheControlsItFoundVisible) {
  ASSERT_TRUE(hud().touchScreeen);
  ASSERT_TRUE(hud().touchScreeen->activeInHierarchy());
  hud().ToggleGameObject(false);
  // The second hide finds everything hidden already. If it recorded that state, the show below
  // would bring no controls back.
  hud().ToggleGameObject(false);
  EXPECT_FALSE(hud().touchScreeen->activeInHierarchy());
  hud().ToggleGameObject(true);
  EXPECT_TRUE(hud().touchScreeen->activeInHierarchy());
  EXPECT_TRUE(hud().joystickCanvas->activeInHierarchy());
}

TEST_F(HubTest, ACoinPickedUpFliesToTheCounterOnceAndRefreshesIt) {
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  GameManager::instance->coinsCollected = 0;
  hub().UpdateCoins();
  // A reference to the pool's own list, so the lambda sees icons that are added or switched on
  // later. An active icon is one in flight.
  const auto& icons = hud().objectPooler->GetAllPooledObjects(0);
  auto inFlight = [&] {
    int flying = 0;
    for (const auto& icon : icons) flying += icon->activeSelf() ? 1 : 0;
    return flying;
  };
  // Changed without a refresh, so the text stays at \"0\" until the arriving icon triggers one.
  GameManager::instance->coinsCollected = 3;
  hud().TriggerCoinEffect(GameObject::FindWithTag("Player")->transform().position());
  EXPECT_EQ(inFlight(), 1);
  EXPECT_EQ(hub().coinsText->text(), "0") << "the counter moves when the icon arrives";
  // With the game's time stopped, only a flight on real time can finish within the step below.
  engine::Time::SetTimeScale(0);
  level.t.StepSeconds(6);
  EXPECT_EQ(inFlight(), 0) << "the icon flew on real time and went back to its pool";
  EXPECT_EQ(hub().coinsText->text(), "3");
}

TEST_F(HubTest, AnIconPoolHandsOutWhatItHasAndGrowsOnlyWhenAllowed) {
  UIObjectPooler& pooler = *hud().objectPooler;
  // AddObject returns the new pool's index even for an unknown template. That pool stays empty
  // although it may grow, as there is nothing to copy.
  const int none = pooler.AddObject("NoSuchIconTemplate", 2, true);
  EXPECT_TRUE(pooler.GetAllPooledObjects(none).empty());
  EXPECT_EQ(pooler.GetPooledObject(none), nullptr) << "an empty pool hands out nothing";
  EXPECT_EQ(pooler.GetPooledObject(99), nullptr);

  const int fixed = pooler.AddObject("HudGemIcon", 2, false);
  GameObject* first = pooler.GetPooledObject(fixed);
  ASSERT_NE(first, nullptr);
  // Icons are switched on as they are taken, because the pool passes over active ones when it
  // looks for the next.
  first->SetActive(true);
  GameObject* second = pooler.GetPooledObject(fixed);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  second->SetActive(true);
  EXPECT_EQ(pooler.GetPooledObject(fixed), nullptr) << "all in flight and no growth";
  const int growing = pooler.AddObject("HudGemIcon", 2, true);
  // Two icons are there from the start; the third request finds both active and makes the pool
  // grow to 3.
  for (int i = 0; i < 3; ++i) pooler.GetPooledObject(growing)->SetActive(true);
  EXPECT_EQ(pooler.GetAllPooledObjects(growing).size(), 3u);
}

TEST_F(HubTest, InATutorialLevelThePauseIsTheSkipDialog) {
  // This chapter number is what makes Pause open the skip dialog in place of the pause screen.
  GameManager::instance->thisChapterNumber = -1;
  hub().Pause(true);
  level.t.StepSeconds(0.5);
  EXPECT_TRUE(Active("SkipScreen"));
  EXPECT_FALSE(Active("PauseScreen"));
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  // Declining closes the dialog, brings the HUD back and restarts both time and sound.
  ASSERT_TRUE(level.Click("NoButton"));
  EXPECT_FALSE(Active("SkipScreen"));
  EXPECT_TRUE(Active("HUD"));
  EXPECT_TRUE(Active("SkipButton"));
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(level.LastPauseOrResume(), "ResumeAll");

  // The second round goes in through the HUD's own button and accepts.
  level.t.StepSeconds(0.5);
  ASSERT_TRUE(level.Click("SkipButton"));
  level.t.StepSeconds(0.5);
  ASSERT_TRUE(level.Click("YesButton"));
  // Skipping counts as finishing the tutorial: levels 1 to 3 of chapter 0 are complete and chapter
  // 1 is open, on all four difficulties.
  for (ELevelType difficulty : {ELevelType::EASY, ELevelType::MEDIUM, ELevelType::HARD, ELevelType::INSANE}) {
    for (int l = 1; l <= 3; ++l) EXPECT_TRUE(GameConstants::GetLevelComplete(0, l, difficulty)) << l;
    EXPECT_TRUE(GameConstants::GetChapterUnlocked(1, difficulty));
  }
  EXPECT_EQ(GameConstants::CurrentChapter.Get(), 1);
  EXPECT_EQ(GameConstants::LastSavedSceneName.Get(), "MainMenu");
  level.t.StepSeconds(2);
  // The scene loaded next is the garage, although the saved scene name is the main menu.
  EXPECT_TRUE(engine::SceneManager::GetSceneByName("Garage").valid());
  EXPECT_FALSE(UIManager::instance) << "the level is gone";
  // The dialog had stopped time, and the next scene must not inherit that.
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

}  // namespace
