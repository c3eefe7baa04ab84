/*
 * Plays a fixed input script with a fixed seed and folds samples of the fight into one hash, which
 * is compared with a stored value. Any change in timing, movement, damage or rage that reaches a
 * sample alters the hash. The order and types of the mixed values are part of the result too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "combat/arena.h"
#include "combat/units/health_system.h"
#include "engine/core/clock.h"
#include "engine/input/scripted_input.h"
#include "support/golden_hash.h"

namespace combat_test {
namespace {

// A 20-second fight against a training target that strikes back every 2.5 s.
constexpr const char* kFight = R"(
10 axis Horizontal 1
40 axis Horizontal 0
45 press J
46 release J
70 press J
71 release J
95 press J
96 release J
130 press K
131 release K
160 press K
161 release K
200 press Space
201 release Space
215 press J
216 release J
260 axis Horizontal -1
300 axis Horizontal 1
330 axis Horizontal 0
340 press L
420 release L
450 press J
451 release J
480 press J
481 release J
520 press K
521 release K
600 axis Vertical 1
640 axis Vertical 0
700 press J
701 release J
)";

// The end state of the fight below as the game plays it today. Fight behaviour changes it; see the
// failure message for how to store the new value.
constexpr uint64_t kGoldenFightHash = 0x7b8a2c1425a020a2ull;

uint64_t Fight(const std::string& script) {
  Arena arena(7);
  arena.SpawnHero();
  SandboxTarget* target = arena.SpawnTarget({-2.5f, 0, 0}, 200);
  EXPECT_TRUE(arena.script().Load(script));
  testing_support::GoldenHash h;
  const int frames = static_cast<int>(20.0f / Arena::kFrame);
  for (int i = 0; i < frames; ++i) {
    arena.Step();
    // With 1000 frames of 0.02 s, the strikes fall on frames 124, 249 and so on up to 999, eight
    // in all.
    if (i % 125 == 124) {
      DamageObject strike(4, &target->gameObject());
      arena.combat().Hit(strike);
    }
    // Samples are taken from frame 0 every half second, 40 in total, so a difference that evens
    // out before the end can still be caught.
    if (i % 25 == 0) {
      const engine::Vector3 p = arena.hero().transform().position();
      h.MixFloat(p.x);
      h.MixFloat(p.y);
      h.MixFloat(p.z);
      h.MixFloat(target->transform().position().x);
      h.Mix(arena.hero().GetComponent<HealthSystem>()->CurrentHp);
      h.Mix(target->GetComponent<HealthSystem>()->CurrentHp);
      h.Mix(static_cast<int>(arena.hero().GetComponent<UnitState>()->currentState));
      h.MixFloat(arena.combat().rage);
    }
  }
  h.Mix(static_cast<uint64_t>(target->damageTaken.size()));
  EXPECT_FALSE(target->damageTaken.empty());
  return h.value();
}

TEST(GoldenFight, TheScriptedFightEndsInTheStoredState) {
  const uint64_t first = Fight(kFight);
  EXPECT_EQ(first, kGoldenFightHash) << testing_support::GoldenMismatch(
      "The golden fight", first, "kGoldenFightHash", "tests/combat/golden_fight_test.cpp");
  // A differing second result would mean that state leaks from one fight into the next through
  // globals.
  EXPECT_EQ(Fight(kFight), first) << "a second run in the same process";
  std::string changed = kFight;
  // The new lines follow frame 701, which keeps the script in time order, and frame 800 is early
  // enough for the kick to reach later samples.
  changed += "800 press K\n801 release K\n";
  EXPECT_NE(Fight(changed), first) << "one more kick shows";
}

}  // namespace
}  // namespace combat_test
