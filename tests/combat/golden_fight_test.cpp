#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "combat/arena.h"
#include "combat/units/health_system.h"
#include "engine/core/clock.h"
#include "engine/input/scripted_input.h"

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

void Mix(uint64_t& h, uint64_t v) { h = (h ^ v) * 1099511628211ull; }
void MixFloat(uint64_t& h, float f) {
  Mix(h, static_cast<uint64_t>(static_cast<int64_t>(std::lround(f * 1000))));
}

uint64_t Fight(const std::string& script) {
  Arena arena(7);
  arena.SpawnHero();
  SandboxTarget* target = arena.SpawnTarget({-2.5f, 0, 0}, 200);
  EXPECT_TRUE(arena.script().Load(script));
  uint64_t h = 1469598103934665603ull;
  const int frames = static_cast<int>(20.0f / Arena::kFrame);
  for (int i = 0; i < frames; ++i) {
    arena.Step();
    if (i % 125 == 124) {
      DamageObject strike(4, &target->gameObject());
      arena.combat().Hit(strike);
    }
    if (i % 25 == 0) {
      const engine::Vector3 p = arena.hero().transform().position();
      MixFloat(h, p.x);
      MixFloat(h, p.y);
      MixFloat(h, p.z);
      MixFloat(h, target->transform().position().x);
      Mix(h, static_cast<uint64_t>(arena.hero().GetComponent<HealthSystem>()->CurrentHp));
      Mix(h, static_cast<uint64_t>(target->GetComponent<HealthSystem>()->CurrentHp));
      Mix(h, static_cast<uint64_t>(arena.hero().GetComponent<UnitState>()->currentState));
      MixFloat(h, arena.combat().rage);
    }
  }
  Mix(h, target->damageTaken.size());
  EXPECT_FALSE(target->damageTaken.empty());
  return h;
}

TEST(GoldenFight, TheSameScriptedFightEndsInTheSameStateEveryRun) {
  const uint64_t first = Fight(kFight);
  EXPECT_EQ(Fight(kFight), first);
  std::string changed = kFight;
  changed += "800 press K\n801 release K\n";
  EXPECT_NE(Fight(changed), first);
}

}  // namespace
}  // namespace combat_test
