#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "combat/hero/player_combat.h"
#include "combat/units/health_system.h"
#include "content/content.h"
#include "core/ads_test_support.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_load.h"
#include "core/flow/scene_loader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/headless_video_presenter.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "screens/hub/ui_game.h"
#include "screens/hub/ui_manager.h"

namespace screens_test {

// A shipped level entered the way a player enters it: the boot scene's start-up with the
// rewarded-video router on three local networks (a video is ready a second after a request and plays
// for two seconds), then the level load sequence. The interface service is on, so screen buttons are
// clicked where a player would click them.
class LevelScreens : public ::testing::Test {
 protected:
  // settle: real seconds run once the level is in (its panel starts play after about 1.7 s).
  explicit LevelScreens(ads_test::Networks networks = {}, int chapter = 1, int levelNumber = 1,
                        double settle = 2.5) {
    ads.Install(networks, std::make_unique<engine::HeadlessVideoPresenter>());
    ui = &engine::UiSystem::Install(ads.t.world());
    keys = &static_cast<engine::ScriptedInput&>(
        engine::InputSystem::Install(ads.t.world(), std::make_unique<engine::ScriptedInput>()).source());
    EXPECT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
    EXPECT_TRUE(engine::SceneManager::LoadScene(content::kBootScene));
    for (int frame = 0; frame < 600 && engine::SceneManager::GetSceneByName(content::kBootScene).valid();
         ++frame)
      t.Step();
    router = AdsManager::instance.Get();
    SceneLoader::instance->StartCoroutine(LevelLoad::Run(chapter, levelNumber), "LevelLoad");
    for (int frame = 0; frame < 600 && !InLevel(chapter, levelNumber); ++frame) t.Step();
    EXPECT_TRUE(InLevel(chapter, levelNumber));
    t.StepSeconds(settle);
  }
  static bool InLevel(int chapter, int levelNumber) {
    const GameManager* m = GameManager::instance.Get();
    return m && m->thisChapterNumber == chapter && m->thisLevelNumber == levelNumber && UIManager::instance;
  }

  UIManager& hub() { return *UIManager::instance; }
  GameManager& level() { return *GameManager::instance; }
  PlayerCombat* hero() { return engine::World::Current().FindObjectOfType<PlayerCombat>(); }
  void KillHero() {
    if (PlayerCombat* h = hero()) h->GetComponent<HealthSystem>()->SubstractHealth(100000);
  }

  // A press and release of the mouse at the middle of the object's rectangle, as the window sends them.
  void Click(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    ui->Rebuild();
    const engine::Rect r = ui->ScreenRect(*object->GetComponent<engine::RectTransform>());
    const engine::Vector2 middle{r.x + r.width / 2, r.y + r.height / 2};
    ui->HandlePointer({0, engine::PointerPhase::Down, middle});
    ui->HandlePointer({0, engine::PointerPhase::Up, middle});
  }
  template <class Handle>
  void Click(const Handle& handle) {
    Click(handle.Get());
  }
  // A key pressed in the next frame and let go in the one after.
  void PressKey(engine::Key key) {
    const int64_t next = keys->framesSampled() + 1;
    keys->Press(next, key).Release(next + 1, key);
    t.Step(2);
  }

  ads_test::AdsWorld ads;
  testing_support::TestWorld& t = ads.t;
  engine::UiSystem* ui = nullptr;
  engine::ScriptedInput* keys = nullptr;
  AdsManager* router = nullptr;
};

}  // namespace screens_test
