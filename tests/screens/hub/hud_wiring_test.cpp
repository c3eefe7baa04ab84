/*
 * Calls the entry points that the hero, an enemy and the game manager use in play, and checks what
 * the HUD shows as a result. Each test runs in a freshly loaded level, changes some state, calls
 * the method that announces it and steps time where the display needs it. Nothing is written to
 * the HUD directly, so a broken link between the fight and the interface shows up here.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/enemies/enemy_actions.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/hero/player_combat.h"
#include "combat/units/damage_object.h"
#include "combat/units/health_system.h"
#include "core/flow/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/templates.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/hub/ui_game.h"
#include "screens/hub/ui_manager.h"
#include "screens/hud_level.h"

namespace {

using engine::GameObject;

// What the hero, the enemies and the level controller tell the HUD, as they tell it in a fight.
class HudWiringTest : public testing::Test {
 protected:
  // The level is declared before the hero, so its scene is loaded when this search runs. With the
  // two members swapped there would be no hero to bind the reference to.
  HudWiringTest() : hero(*engine::World::Current().FindObjectOfType<PlayerCombat>()) {}
  UIManager& hub() { return level.hub(); }
  std::string PopupText(GameObject& popup) { return popup.GetComponentInChildren<engine::UiText>()->text(); }

  hud_testing::HudLevel level;
  PlayerCombat& hero;
};

TEST_F(HudWiringTest, TheHerosCountedHitsShowFromTheSecondOnOnItsSide) {
  // Set before the hits are counted, because the side on which the popup appears follows the
  // hero's direction.
  hero.currentDirection = DIRECTION::Left;
  hero.UpdateCounter();
  level.t.StepSeconds(0.3);
  EXPECT_EQ(hub().allHitNotifications[1]->activeSelf(), false) << "the first hit of a chain shows nothing";
  // The second call brings up popup 1 with the text \"1 HIT!\", so the shown count is one behind
  // the number of calls.
  hero.UpdateCounter();
  level.t.StepSeconds(0.3);
  GameObject& popup = *hub().allHitNotifications[1];
  ASSERT_TRUE(popup.activeSelf());
  EXPECT_EQ(PopupText(popup), "1 HIT!") << "the count and the English term";
  EXPECT_LT(popup.GetComponent<engine::RectTransform>()->anchoredPosition.x, 0) << "left of the middle";
}

// The meter drains 2 units a second from 20: about 10 are left after 5 s and none after 10.5 s.
// The 0.2 tolerance on the first reading leaves room for a tenth of a second of drain.
TEST_F(HudWiringTest, ABoostFillsTheMeterShowsTwoTimesAndDrainsOverTenSeconds) {
  UIGame& hud = *hub().GameUI();
  hero.BoostUp();
  level.t.Step();
  EXPECT_TRUE(hub().x2RewardText->activeSelf());
  EXPECT_TRUE(hub().boostEffect->activeSelf());
  EXPECT_FLOAT_EQ(hud.slider->maxValue(), 20);
  EXPECT_NEAR(hud.slider->value(), 20, 0.2f);
  EXPECT_NE(hub().rageBarImage->color(), engine::Color::white()) << "the draining meter is coloured";
  level.t.StepSeconds(5);
  EXPECT_NEAR(hud.slider->value(), 10, 0.5f);
  level.t.StepSeconds(5.5);
  EXPECT_EQ(hud.slider->value(), 0);
  EXPECT_EQ(hub().rageBarImage->color(), engine::Color::white());
  EXPECT_FALSE(hub().x2RewardText->activeSelf()) << "the boost is over";
}

TEST_F(HudWiringTest, AnEnemyBeatenByTheHeroShowsDefeatedAndItsCoinsCount) {
  // Keeps the level's other enemies out, so the defeat and the coins come from the one blow struck
  // here.
  EnemyManager::SetAllEnemyAIs(false, true);
  GameObject* enemy = engine::Templates::Instantiate("Enemies/Character_PunkGuy",
                                                     hero.transform().position() + engine::Vector3{-1, 0, 0});
  level.t.Step(2);
  auto* actions = enemy->GetComponent<EnemyActions>();
  actions->SetAIEnabled(false);
  // The gain is compared with this starting amount, and only has to be positive; the exact reward
  // is left open.
  const int coinsBefore = GameManager::instance->coinsCollected;
  // One point more than the enemy has left, so a single hit is enough, with the hero named as the
  // one who struck.
  DamageObject blow(enemy->GetComponent<HealthSystem>()->CurrentHp + 1, &hero.gameObject());
  actions->Hit(blow);
  level.t.StepSeconds(0.3);
  GameObject& popup = *hub().enemyNotification;
  ASSERT_TRUE(popup.activeSelf());
  EXPECT_EQ(PopupText(popup), "DEFEATED!");
  EXPECT_GT(GameManager::instance->coinsCollected, coinsBefore);
  EXPECT_EQ(hub().coinsText->text(), std::to_string(GameManager::instance->coinsCollected));
}

TEST_F(HudWiringTest, TheLiveStarsFollowTheScore) {
  GameManager& manager = *GameManager::instance;
  // 240 of 300 points is a share of 0.8, and the overlay is scaled to the remaining 0.2. The score
  // must be set before the recalculation, which reads it.
  manager.maxPossibleScore = 300;
  manager.score = 240;
  manager.CalculateRealtimeScore();
  UIGame& hud = *hub().GameUI();
  EXPECT_NEAR(hud.starsOverlay->transform().localScale().x, 0.2f, 0.001f) << "the share not reached yet";
  // With no points the stars already gained have to be lost again, so the second and third both
  // play \"Lose\".
  manager.score = 0;
  manager.CalculateRealtimeScore();
  EXPECT_EQ(hud.allStars[2]->currentStateName(), "Lose");
  EXPECT_EQ(hud.allStars[1]->currentStateName(), "Lose");
}

TEST_F(HudWiringTest, OnceTheLevelIsOverTheControlsStayHidden) {
  // Set before the controls are asked for: the request to show them must then be refused. Reading
  // activeInHierarchy accepts hiding either the controls themselves or a parent.
  GameManager::instance->gameOver = true;
  hub().ShowInGameControls(true);
  level.t.Step(2);
  EXPECT_FALSE(hub().joysticCanvas->activeInHierarchy());
  EXPECT_FALSE(hub().touchScreenControls->activeInHierarchy());
}

}  // namespace
