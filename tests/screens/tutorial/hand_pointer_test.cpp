#include "screens/tutorial/hand_pointer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/clock.h"
#include "engine/ui/graphic.h"
#include "screens/hud_level.h"
#include "screens/tutorial/tutorial.h"

namespace {

using hud_testing::HudLevel;

bool HandShown(const HandPointer& pointer) {
  return pointer.sprite->enabled() && pointer.sprite->alpha() > 0;
}

// Level 0-3 shows its forward hand from the start: it waits a second, then pulses every 1.25 s of
// game time with the picture under it; frozen, it stands still; deactivated, it ends its pulse and
// stays hidden.
TEST(HandPointerTest, PulsesOnGameTimeAfterItsDelayAndEndsWithThePulseUnderWay) {
  HudLevel level("Level_0_3");
  ASSERT_TRUE(Tutorial::instance && Tutorial::instance->forwardHand);
  HandPointer& pointer = *Tutorial::instance->forwardHand;
  pointer.ActivateHandPointer();
  level.t.StepSeconds(0.9);
  EXPECT_FALSE(pointer.sprite->enabled()) << "nothing before the delay";
  level.t.StepSeconds(0.4);
  EXPECT_TRUE(HandShown(pointer));
  EXPECT_TRUE(pointer.childSprite->enabled()) << "the picture under the hand pulses with it";

  engine::Time::SetTimeScale(0);
  const float t = pointer.t;
  level.t.StepSeconds(1);
  EXPECT_EQ(pointer.t, t) << "frozen with the game";
  engine::Time::SetTimeScale(1);

  // Pulse starts, seen as t jumping back up, come 1.25 s apart.
  std::vector<double> starts;
  float last = pointer.t;
  for (int frame = 0; frame < 200; ++frame) {
    level.t.Step();
    if (pointer.t > last) starts.push_back(engine::Time::GameTime());
    last = pointer.t;
  }
  ASSERT_GE(starts.size(), 2u);
  EXPECT_NEAR(starts[1] - starts[0], 1.25, 0.05);

  pointer.DeActivateHandPointer();
  EXPECT_TRUE(HandShown(pointer) || pointer.t <= 0);
  level.t.StepSeconds(1.3);
  EXPECT_FALSE(pointer.sprite->enabled()) << "hidden once the pulse under way has ended";
  level.t.StepSeconds(2);
  EXPECT_FALSE(pointer.sprite->enabled()) << "and no new pulse starts";
}

}  // namespace
