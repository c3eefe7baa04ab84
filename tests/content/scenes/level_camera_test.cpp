#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/enemies/enemy_wave_system.h"
#include "combat/units/health_system.h"
#include "content/level_fixture.h"
#include "core/flow/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "support/test_world.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The first level of chapter 1 as the game builds it, with its follow camera.
class LevelCameraTest : public testing::Test {
 protected:
  void SetUp() override {
    hero = content_testing::LoadShippedLevel(t, "Level_1_1");
    ASSERT_TRUE(hero);
    t.StepSeconds(1.2);
  }
  // Where the hero's middle is across the screen, 0 at the left edge and 1 at the right.
  float AcrossScreen() const {
    const engine::Camera* camera = engine::Camera::main();
    const Vector3 at = camera->WorldToScreenPoint(hero->transform().position() + Vector3{0, 0.5f, 0});
    return at.x / static_cast<float>(camera->pixelWidth());
  }

  testing_support::TestWorld t;
  engine::Handle<GameObject> hero;
};

// Knocked back to the street's start, beyond where the camera's limit would stop it, the hero who
// falls there lies in frame and clear of the joystick in the bottom-left corner.
TEST_F(LevelCameraTest, AHeroDownAtTheStreetsStartLiesInFrame) {
  hero->transform().SetPosition({9, 0, 3});
  t.StepSeconds(2);
  hero->GetComponent<HealthSystem>()->SubstractHealth(100000);
  t.StepSeconds(3);
  EXPECT_GT(AcrossScreen(), 0.2f);
  EXPECT_LT(AcrossScreen(), 0.8f);
}

// After the last wave the hero walks on by itself until the win; the camera keeps him in frame.
TEST_F(LevelCameraTest, AfterTheLastWaveTheHeroWalksOnInFrame) {
  EnemyWaveSystem* waves = EnemyWaveSystem::ins.Get();
  ASSERT_NE(waves, nullptr);
  const size_t count = waves->EnemyWaves.size();
  for (size_t w = 0; w < count; ++w) {
    EnemyWave& wave = waves->EnemyWaves[w];
    for (auto enemy : std::vector(wave.EnemyList))
      if (enemy) enemy->GetComponent<HealthSystem>()->SubstractHealth(100000);
    t.StepSeconds(0.5);
    if (w + 1 == count) break;
    hero->transform().SetPosition(wave.AreaCollider->transform().position() + Vector3{0, -2, 0});
    t.StepSeconds(1.2);
  }
  ASSERT_TRUE(GameManager::instance->lastEnemyKilled);
  float left = 1, right = 0;
  for (int frame = 0; frame < 90 && hero; ++frame) {
    left = std::min(left, AcrossScreen());
    right = std::max(right, AcrossScreen());
    t.Step();
  }
  EXPECT_GT(left, 0.2f);
  EXPECT_LT(right, 0.8f);
}

}  // namespace
