/*
 * Feeds health changes to the bars of a loaded level and reads back their values, names and
 * visibility. Most changes come from Report, which raises the static health event by hand, while
 * the hero's own drop goes through its HealthSystem. The bars filter and sort what they hear:
 * hero, ordinary enemy or boss. Enemies are held still throughout, because a blow in the
 * background would move the same bars.
 */
#include "screens/health_bars/ui_hud_health_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/enemies/enemy_actions.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/units/health_system.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/scene/templates.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/hud_level.h"

namespace {

using engine::GameObject;

// The level's two bars, with the level's own fight held still so that only the test's changes reach them.
class HealthBarsTest : public testing::Test {
 protected:
  // The level member is fully loaded before this body runs, so the hero and both bars can be
  // looked up here.
  HealthBarsTest() {
    EnemyManager::SetAllEnemyAIs(false, true);
    hero = GameObject::FindWithTag("Player");
    heroBar = level.Find("PlayerHealthBar")->GetComponent<UIHUDHealthBar>();
    enemyBars = level.Find("EnemyHealthBars")->GetComponent<UIHUDHealthBar>();
  }
  // Spawns one idle enemy at the given x. The frame stepped before its AI is switched off lets its
  // first-frame work run first, so that work cannot come after the switch.
  GameObject* Enemy(float x) {
    GameObject* enemy = engine::Templates::Instantiate("Enemies/Character_PunkGuy", {x, 0, 2});
    level.t.Step();
    auto* actions = enemy->GetComponent<EnemyActions>();
    actions->SetAIEnabled(false);
    EXPECT_FALSE(actions->enemyName.empty()) << "every enemy has a name to show";
    return enemy;
  }
  // Raises the event only; the unit's own hit points stay as they are. The share runs from 0 for
  // empty to 1 for full.
  static void Report(GameObject* unit, float share, bool boss = false) {
    HealthSystem::onHealthChange.Invoke(share, unit, boss);
  }
  // The names shown in the three enemy slots, "" for a hidden slot.
  std::vector<std::string> Slots() const {
    std::vector<std::string> shown;
    // Pairs each slot's slider with its name field. The slider's own active flag decides whether
    // the slot counts as shown, so a name left over in a hidden slot is not reported.
    const std::pair<engine::Slider*, engine::UiText*> slots[] = {
        {enemyBars->HpSlider.Get(), enemyBars->nameField.Get()},
        {enemyBars->HpSlider2.Get(), enemyBars->nameField2.Get()},
        {enemyBars->HpSlider3.Get(), enemyBars->nameField3.Get()}};
    for (const auto& [bar, name] : slots) shown.push_back(bar->gameObject().activeSelf() ? name->text() : "");
    return shown;
  }
  static std::string NameOf(GameObject* enemy) { return enemy->GetComponent<EnemyActions>()->enemyName; }

  // The pointers below lead into this level's objects and are of use only while it is loaded.
  hud_testing::HudLevel level;
  GameObject* hero = nullptr;
  UIHUDHealthBar* heroBar = nullptr;
  UIHUDHealthBar* enemyBars = nullptr;
};

TEST_F(HealthBarsTest, TheHeroBarDropsAtOnceAndItsFollowerSlidesAfterOverASecond) {
  ASSERT_NE(hero, nullptr);
  auto* health = hero->GetComponent<HealthSystem>();
  EXPECT_FALSE(heroBar->nameField->text().empty()) << "the hero's name";
  EXPECT_EQ(heroBar->playerPortrait->pictureName(), health->HUDPortrait);
  // A fifth of the full health leaves a share of 0.8, which the main slider must show before any
  // frame passes.
  health->SubstractHealth(health->MaxHp / 5);
  EXPECT_NEAR(heroBar->HpSlider->value(), 0.8f, 0.01f);
  level.t.StepSeconds(0.5);
  const float halfway = heroBar->secondarHealthSlider->value();
  // The follower slides from 1 to 0.8 in a second, so after half of it the value should be near
  // 0.9. The wide window rules out both a jump and a standstill without fixing the easing.
  EXPECT_GT(halfway, 0.82f);
  EXPECT_LT(halfway, 0.98f);
  level.t.StepSeconds(0.7);
  EXPECT_NEAR(heroBar->secondarHealthSlider->value(), 0.8f, 0.001f);
}

TEST_F(HealthBarsTest, TheLowHealthWarningShowsBelowAFifth) {
  // The limit is strict: 0.2 gives no warning, 0.19 does. The shares go up and down so that the
  // warning must also switch off again.
  const struct {
    float share;
    bool warned;
  } cases[] = {{0.5f, false}, {0.15f, true}, {0.2f, false}, {0.19f, true}, {1, false}};
  for (const auto& c : cases) {
    Report(hero, c.share);
    EXPECT_EQ(heroBar->vignett->gameObject().activeSelf(), c.warned) << c.share;
  }
  GameObject* enemy = Enemy(-8);
  // The hero was last reported at 1, so a low enemy share must leave both the warning and the
  // hero's slider untouched.
  Report(enemy, 0.1f);
  EXPECT_FALSE(heroBar->vignett->gameObject().activeSelf()) << "an enemy's health is not the hero's";
  EXPECT_NEAR(heroBar->HpSlider->value(), 1, 0.001f);
}

TEST_F(HealthBarsTest, ThreeEnemiesShareTheSlotsAndANewcomerTakesTheOldestOnesPlace) {
  GameObject* a = Enemy(-8);
  GameObject* b = Enemy(-10);
  GameObject* c = Enemy(-12);
  GameObject* d = Enemy(-14);
  Report(a, 0.9f);
  Report(b, 0.8f);
  Report(c, 0.7f);
  EXPECT_EQ(Slots(), (std::vector<std::string>{NameOf(a), NameOf(b), NameOf(c)}));
  EXPECT_NEAR(enemyBars->HpSlider2->value(), 0.8f, 0.001f);
  // A repeated report updates the enemy in its slot: the third slider goes from 0.7 to 0.5 and the
  // order stays.
  Report(c, 0.5f);
  EXPECT_EQ(Slots(), (std::vector<std::string>{NameOf(a), NameOf(b), NameOf(c)}))
      << "a listed enemy drops nobody";
  EXPECT_NEAR(enemyBars->HpSlider3->value(), 0.5f, 0.001f);
  // With all slots taken, the newcomer pushes out a, the others move up one and d enters last.
  // Slot 1 going from 0.9 to 0.8 proves the move even if two enemies carry the same name.
  Report(d, 0.6f);
  EXPECT_EQ(Slots(), (std::vector<std::string>{NameOf(b), NameOf(c), NameOf(d)}));
  EXPECT_NEAR(enemyBars->HpSlider->value(), 0.8f, 0.001f) << "slot 1 now shows b as last reported";
}

TEST_F(HealthBarsTest, ASlotHidesTwoSecondsAfterItsEnemysLastChange) {
  GameObject* a = Enemy(-8);
  GameObject* b = Enemy(-10);
  Report(a, 0.9f);
  level.t.StepSeconds(1.5);
  Report(b, 0.8f);
  level.t.StepSeconds(0.7);
  EXPECT_EQ(Slots(), (std::vector<std::string>{NameOf(b), "", ""})) << "a went quiet; b moved up";
  level.t.StepSeconds(1.5);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", ""}));
  EXPECT_TRUE(enemyBars->enemies.empty());
  GameObject* c = Enemy(-12);
  Report(c, 0.5f);
  engine::Destroy(c);
  // Two frames are far less than two seconds, so the slot can only empty because the enemy is
  // gone.
  level.t.Step(2);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", ""})) << "a destroyed enemy leaves at once";
}

TEST_F(HealthBarsTest, TheBossBarHasTwoPhasesAndTheBossStaysListed) {
  GameObject* boss = Enemy(-8);
  boss->GetComponent<EnemyActions>()->isBossAI = true;
  // The slider covers half the health at a time. A share of exactly 0.5 still belongs to the first
  // phase, with range 0.5 to 1; at 0.49 the range becomes 0 to 0.5 and the second bar disappears.
  const struct {
    float share, min, max;
    bool secondShown;
  } cases[] = {{1, 0.5f, 1, true}, {0.5f, 0.5f, 1, true}, {0.49f, 0, 0.5f, false}, {0.1f, 0, 0.5f, false}};
  for (const auto& c : cases) {
    Report(boss, c.share, true);
    EXPECT_TRUE(enemyBars->bossSlider->gameObject().activeSelf());
    EXPECT_EQ(enemyBars->bossSlider->minValue(), c.min) << c.share;
    EXPECT_EQ(enemyBars->bossSlider->maxValue(), c.max) << c.share;
    EXPECT_EQ(enemyBars->bossSecondarySlider->activeSelf(), c.secondShown) << c.share;
    EXPECT_NEAR(enemyBars->bossSlider->value(), c.share, 0.001f);
  }
  EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", ""})) << "a boss shows in its own bar only";
  // Longer than the two seconds after which an ordinary enemy would be dropped.
  level.t.StepSeconds(3);
  EXPECT_EQ(enemyBars->enemies.size(), 1u) << "the boss never leaves the list";
}

TEST_F(HealthBarsTest, AnEnemyBarIsAsWideAsItsUnscaledHitPointsAllow) {
  // The width is maxHp / multiplier / 1000, held between 0.5 and 1: 1500 / 2 gives 0.75, 400 is
  // raised to 0.5 and 2000 is cut to 1. A multiplier of 0 counts as 1, so 800 gives 0.8.
  const struct {
    int maxHp, multiplier;
    float width;
  } cases[] = {{400, 1, 0.5f}, {1000, 1, 1}, {2000, 1, 1}, {1500, 2, 0.75f}, {800, 0, 0.8f}};
  for (const auto& c : cases) {
    GameObject* enemy = Enemy(-8);
    enemy->GetComponent<HealthSystem>()->MaxHp = c.maxHp;
    // Both numbers must be set before the report, since the bar takes its width while handling it.
    GameConstants::curHealthMultiplier = c.multiplier;
    Report(enemy, 0.5f);
    EXPECT_FLOAT_EQ(enemyBars->HpSlider->transform().localScale().x, c.width)
        << c.maxHp << " / " << c.multiplier;
    // Removes the enemy and lets its slot empty, so the next case's enemy lands in slot 1 again,
    // the one measured above.
    engine::Destroy(enemy);
    level.t.Step(2);
  }
}

}  // namespace
