#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "combat/enemies/enemy_ai.h"
#include "combat/hero/player_combat.h"
#include "combat/hero/player_movement.h"
#include "combat/units/health_system.h"
#include "content/data/enemy_names.h"
#include "content/level_fixture.h"
#include "content/templates/catalogue_content.h"
#include "core/developer/developer_mode.h"
#include "core/developer/fps_counter.h"
#include "core/flow/game_manager.h"
#include "core/flow/object_pool.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "support/test_world.h"

namespace {

using engine::GameObject;
using engine::Key;

// The first level as the game builds it in a developer build run with --dev (developer mode on),
// played with scripted keys.
class DeveloperLevelTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!DeveloperMode::compiledIn) GTEST_SKIP() << "a build without the developer aids";
    DeveloperMode::SetEnabled(true);
    auto source = std::make_unique<engine::ScriptedInput>();
    script = source.get();
    engine::InputSystem::Install(t.world(), std::move(source));
    GameObject* hero = content_testing::LoadShippedLevel(t, "Level_1_1");
    ASSERT_NE(hero, nullptr);
    t.StepSeconds(1.5);  // the first wave is out
    combat = hero->GetComponent<PlayerCombat>();
    health = hero->GetComponent<HealthSystem>();
  }
  void TearDown() override { DeveloperMode::SetEnabled(false); }

  // Holds the key from the next frame for the given frames, then lets it go.
  void Hold(Key key, int frames = 1) {
    const int64_t now = script->framesSampled();
    script->Press(now, key).Release(now + frames, key);
    t.Step(frames + 1);
  }
  static void Click(const char* button) {
    GameObject* object = GameObject::Find(button);
    ASSERT_NE(object, nullptr) << button;
    object->GetComponent<engine::Button>()->Press();
  }
  float HeroX() const { return combat->transform().position().x; }

  testing_support::TestWorld t;
  engine::ScriptedInput* script = nullptr;
  PlayerCombat* combat = nullptr;
  HealthSystem* health = nullptr;
};

TEST_F(DeveloperLevelTest, TheHerosKeysWorkInALevel) {
  struct Case {
    Key key;
    const char* effect;
    std::function<void()> before;
    std::function<bool()> seen;
  };
  const Case cases[] = {
      {Key::S, "S heals at once", [&] { health->SubstractHealth(30); },
       [&] { return health->CurrentHp == health->MaxHp; }},
      {Key::R, "R revives with full health", [&] { health->SubstractHealth(30); },
       [&] {
         t.StepSeconds(1);
         return health->CurrentHp == health->MaxHp;
       }},
      {Key::B, "B starts the rage boost", [] {}, [&] { return combat->isRageOn; }},
      {Key::F, "F fires the test gun", [] {},
       [] { return GameObject::Find("ProjectileGun(Clone)") != nullptr; }},
      {Key::Digit9, "9 walks the hero on", [] {}, [&] { return combat->playerMovement->autoWalkToEnd; }},
      {Key::Digit9, "9 again ends the walk", [] {}, [&] { return !combat->playerMovement->autoWalkToEnd; }},
  };
  for (const Case& c : cases) {
    c.before();
    Hold(c.key);
    EXPECT_TRUE(c.seen()) << c.effect;
  }
}

// The level's developer panel starts hidden; its button shows it, and the panel's buttons and keys
// work on the level in play.
TEST_F(DeveloperLevelTest, ThePanelIsShownByItsButtonAndItsCheatsWorkInTheLevel) {
  FPSCounter* panel = FPSCounter::instance.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  Click("ShowDeveloperPanel");
  ASSERT_TRUE(panel->gameObject().activeSelf());

  const int coins = GameConstants::coins, gems = GameConstants::gems;
  Hold(Key::PageUp);
  Hold(Key::PageDown);
  EXPECT_EQ(GameConstants::coins, coins + 10000);
  EXPECT_EQ(GameConstants::gems, gems + 10);
  Click("AddCoins");
  Click("AddGems");
  EXPECT_EQ(GameConstants::coins, coins + 20000);
  EXPECT_EQ(GameConstants::gems, gems + 1010);

  health->SubstractHealth(40);
  Click("AddHP");
  EXPECT_EQ(health->CurrentHp, health->MaxHp);
  std::vector<EnemyAI*> enemies = engine::World::Current().FindObjectsOfType<EnemyAI>();
  ASSERT_FALSE(enemies.empty());
  Click("Terminate");
  for (EnemyAI* enemy : enemies) EXPECT_TRUE(enemy->isDead);
  for (const char* video : {"Req", "Show"}) EXPECT_NE(GameObject::Find(video), nullptr) << video;

  Click("Hide");
  EXPECT_FALSE(panel->gameObject().activeSelf());
  Click("ShowDeveloperPanel");
  EXPECT_TRUE(panel->gameObject().activeSelf()) << "shown again";
}

// The level's own object pool hands out a coin on key 9.
TEST_F(DeveloperLevelTest, NineTakesACoinFromThePool) {
  ASSERT_TRUE(ObjectPool::instance) << "the level makes its pool";
  const int coins = GameManager::instance->coinsSpawned;
  Hold(Key::Digit9);
  EXPECT_EQ(GameManager::instance->coinsSpawned, coins + 1);
}

// Key A beats every enemy in play however many there are, although each death takes one off the
// list of active enemies; held, A (like S, D and W) does not walk the hero, while the arrows still do.
TEST_F(DeveloperLevelTest, AKillsEveryActiveEnemyAndTheLettersNoLongerWalk) {
  for (float z : {-1.5f, 0.0f, 1.5f})
    ASSERT_NE(engine::Templates::Instantiate(content::EnemyTemplateName("Character_PunkGuy"), {-7, 0, z}),
              nullptr);
  t.Step(2);
  std::vector<EnemyAI*> enemies;
  for (EnemyAI* enemy : engine::World::Current().FindObjectsOfType<EnemyAI>())
    if (enemy->gameObject().activeInHierarchy()) enemies.push_back(enemy);
  ASSERT_EQ(enemies.size(), 5u) << "the first wave's two and three more";

  const float x = HeroX();
  for (Key letter : {Key::A, Key::S, Key::D}) Hold(letter, 20);  // W would reload the level
  for (EnemyAI* enemy : enemies) EXPECT_TRUE(enemy->isDead);
  EXPECT_EQ(combat->playerMovement->walkSpeed, 10);
  EXPECT_TRUE(combat->godModeOn);
  EXPECT_NEAR(HeroX(), x, 0.05f) << "the developer letters do not walk";
  Hold(Key::Left, 20);
  EXPECT_GT(std::fabs(HeroX() - x), 0.5f) << "the arrows do";
}

}  // namespace
