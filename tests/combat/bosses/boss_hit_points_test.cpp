/*
 * Checks the boss hit-point rule without entering a level: each row gives BossStatsFor a boss, a
 * hero name and a level sum, and compares the hit points and damage it returns.
 */
#include <gtest/gtest.h>

#include "combat/bosses/boss_hit_points.h"

namespace {

using Type = EnemyActions::AllEnemyTypes;

TEST(BossHitPoints, EachBossScalesToTheHerosGroupAndLevelSum) {
  struct Case {
    Type boss;
    const char* hero;
    // Punch, kick and health levels added up: 4, 2 and 1 make 7.
    int levelSum;
    // Damage is nonzero only in the Boss_1_6 rows; the other bosses must return 0.
    int hp, damage;
  };
  // Hit points need not rise with the sum: Boss_3_12 has 8000 for Adrian at 0 but 7000 for Mark at
  // 5. An unlisted name still gets a value.
  const Case cases[] = {
      {Type::Boss_1_6, "Mark", 0, 2000, 26},    {Type::Boss_1_6, "Alyssa", 1, 2450, 22},
      {Type::Boss_1_6, "Skylar", 2, 2812, 30},  {Type::Boss_1_6, "Adam", 3, 2250, 30},
      {Type::Boss_1_6, "Adrian", 0, 2250, 30},  {Type::Boss_1_6, "Jimmy", 2, 2250, 30},
      {Type::Boss_2_4, "Mark", 0, 2250, 0},     {Type::Boss_2_4, "Adam", 3, 3500, 0},
      {Type::Boss_2_4, "Skylar", 4, 4250, 0},   {Type::Boss_2_4, "Mark", 5, 4250, 0},
      {Type::Boss_2_4, "Julia", 0, 4250, 0},    {Type::Boss_2_9, "Mark", 0, 3000, 0},
      {Type::Boss_2_9, "Skylar", 4, 5750, 0},   {Type::Boss_2_9, "Mark", 6, 5000, 0},
      {Type::Boss_2_9, "Mark", 7, 5000, 0},     {Type::Boss_2_9, "Adam", 0, 5000, 0},
      {Type::Boss_2_9, "Dan", 2, 5000, 0},      {Type::Boss_3_12, "Alyssa", 4, 5500, 0},
      {Type::Boss_3_12, "Mark", 5, 7000, 0},    {Type::Boss_3_12, "Adrian", 0, 8000, 0},
      {Type::Boss_3_12, "Julia", 3, 7000, 0},   {Type::Boss_3_12, "Dan", 4, 7000, 0},
      {Type::Boss_3_6, "Adam", 4, 3500, 0},     {Type::Boss_3_6, "Mark", 5, 6000, 0},
      {Type::Boss_3_6, "Jimmy", 0, 4750, 0},    {Type::Boss_3_6, "Dan", 3, 6000, 0},
      {Type::Boss_3_6, "Nobody", 0, 6000, 0},
  };
  for (const Case& c : cases) {
    const BossStats stats = BossStatsFor(c.boss, {c.hero, c.levelSum});
    // A mismatch does not stop the loop, so the message names its row.
    EXPECT_EQ(stats.hitPoints, c.hp) << static_cast<int>(c.boss) << " " << c.hero << " S=" << c.levelSum;
    EXPECT_EQ(stats.damage, c.damage) << static_cast<int>(c.boss) << " " << c.hero << " S=" << c.levelSum;
  }
}

}  // namespace
