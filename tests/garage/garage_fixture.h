#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/catalogue/hero_upgrade.h"
#include "core/saves/game_constants.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "garage/garage.h"
#include "screens/menu_game.h"

namespace garage_testing {

using GC = GameConstants;

// A returning player started as the game starts, landing in the garage with the given purse; the
// saves written before Enter are there at launch. The daily login stays shut unless asked for.
class GarageGame {
 public:
  void Enter(int coins, int gems, bool dailyLogin = false, int heroType = 1, int heroNumber = 0) {
    GC::selectedHero = "Mark";
    GC::CurrentModelType = heroType;
    GC::CurrentModelNumber = heroNumber;
    GC::coins = coins;
    GC::gems = gems;
    game.t.store().SetInt("GameLaunchCounterAfterTutorial", dailyLogin ? 1 : 0);
    game.Boot();
    ASSERT_TRUE(game.Loaded("Garage"));
    ASSERT_TRUE(Garage::instance);
    game.t.StepSeconds(0.5);  // the strips have slid in
  }

  Garage& garage() { return *Garage::instance; }
  HeroInfo& shownHero() { return garage().currentHeroUpgrade->myHeroInfo; }
  bool Click(const std::string& name) {
    const bool clicked = game.Click(name);
    game.t.StepSeconds(0.4);
    return clicked;
  }
  // Whether the named object is active in the scene.
  bool Shown(const std::string& name) { return game.Shown(name); }
  bool Interactable(const std::string& name) {
    engine::GameObject* o = game.Find(name);
    auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
    return button && button->interactable();
  }
  std::string Text(const std::string& name) {
    engine::GameObject* o = game.Find(name);
    auto* text = o ? o->GetComponent<engine::UiText>() : nullptr;
    return text ? text->text() : "<none>";
  }

  screens_testing::MenuGame game;
};

}  // namespace garage_testing
