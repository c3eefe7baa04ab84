/*
 * Plays the reward flight, the pop-in, the pulse, the spinner and the boss timer on elements built
 * in code, without loading a scene. Each test starts an effect, steps the world by fixed spans and
 * reads back active flags, parents, scales and saved amounts. The fixture freezes the time scale
 * before any effect exists, so what still moves must be running on real time. The timer test is
 * the exception and sets the scale back to 1 first.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/saves/game_constants.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "screens/effects/reward_flight_handler.h"
#include "screens/effects/ui_particle.h"
#include "screens/effects/ui_timer.h"
#include "screens/effects/ui_tween_always_rotate.h"
#include "screens/effects/ui_tween_in_out.h"
#include "screens/effects/ui_tween_scale_out.h"
#include "support/test_world.h"

namespace {

using engine::GameObject;

// Counts the arrivals of claimed rewards, as the daily reward screen takes them.
class ClaimCounter : public engine::Component, public RewardFlightHandler {
 public:
  int arrivals = 0;
  void RewardUpdate() override { ++arrivals; }
};

class UiEffectsTest : public testing::Test {
 protected:
  UiEffectsTest() : canvas(GameObject::Create("Canvas")) {
    canvas->AddComponent<engine::Canvas>();
    engine::Time::SetTimeScale(0);  // the effects play on real time, as over a paused game
  }
  GameObject* Element(const std::string& name, GameObject* parent) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<engine::RectTransform>();
    return o;
  }
  // A reward burst of the given number of icons flying from a box to a counter.
  UIParticle* Burst(int icons) {
    // The box that carries the component is also the icons' home: they start as its children and
    // are expected back there after the flight.
    GameObject* box = Element("Burst", canvas);
    auto* burst = box->AddComponent<UIParticle>();
    // The counter is both the place the icons fly to and, while they fly, their parent.
    burst->endPositionRectTransform = Element("Counter", canvas)->GetComponent<engine::RectTransform>();
    for (int i = 0; i < icons; ++i)
      burst->particles.emplace_back(Element("Icon", box)->GetComponent<engine::RectTransform>());
    return burst;
  }

  // Declared before the canvas, so the world is up when the constructor's initialiser creates the
  // canvas object.
  testing_support::TestWorld t;
  GameObject* canvas;
};

TEST_F(UiEffectsTest, ABurstArrivesAfterTwiceItsStaggerPerIconAndPutsItsIconsBack) {
  const struct {
    int icons;
    double arrival;
  } cases[] = {{0, 0.2}, {1, 0.4}, {10, 2.2}};
  for (const auto& c : cases) {
    UIParticle* burst = Burst(c.icons);
    GameObject* counter = &burst->endPositionRectTransform->gameObject();
    burst->OnEnterAnimation(1, ERewardType::Coins);
    // Stops 0.1 s short of the arrival, and the later step ends 0.05 s past it. With ten icons the
    // two looks fall at 2.1 s and 2.25 s.
    t.StepSeconds(c.arrival - 0.1);
    EXPECT_TRUE(burst->gameObject().activeSelf()) << c.icons << " icons: not yet";
    for (const auto& icon : burst->particles) EXPECT_EQ(&icon->transform().parent()->gameObject(), counter);
    t.StepSeconds(0.15);
    EXPECT_FALSE(burst->gameObject().activeSelf()) << c.icons << " icons: arrived";
    for (const auto& icon : burst->particles) EXPECT_EQ(icon->transform().parent(), &burst->transform());
  }
}

// The second and third flights start 0.1 s into the first, on the same burst, so an amount kept in
// a single shared field would be overwritten and credited wrongly. The rage flight adds to neither
// coins nor gems but still counts as an arrival.
TEST_F(UiEffectsTest, EachClaimedFlightCreditsItsOwnAmountOnceEvenWhenFlightsOverlap) {
  auto* claims = Element("DailyReward", canvas)->AddComponent<ClaimCounter>();
  UIParticle* burst = Burst(3);
  burst->Init(claims);
  // Plain int copies, so the later comparisons use the amounts from before the flights.
  const int coins = GameConstants::coins, gems = GameConstants::gems;
  burst->OnEnterAnimation(50, ERewardType::Coins);
  t.StepSeconds(0.1);
  burst->OnEnterAnimation(7, ERewardType::Gems);
  burst->OnEnterAnimation(3, ERewardType::RageMeter);
  t.StepSeconds(3);
  EXPECT_EQ(GameConstants::coins.Get(), coins + 50);
  EXPECT_EQ(GameConstants::gems.Get(), gems + 7);
  EXPECT_EQ(claims->arrivals, 3) << "one report per flight";

  // Only 5 below the largest int, so adding 100 would overflow. The sum is read without a step in
  // between, which shows that the credit is made when the flight starts and not when it lands.
  GameConstants::coins = std::numeric_limits<int>::max() - 5;
  burst->OnEnterAnimation(100, ERewardType::Coins);
  EXPECT_EQ(GameConstants::coins.Get(), std::numeric_limits<int>::max()) << "a sum saturates";

  // This burst never gets Init, so it has no handler. One icon arrives after 0.4 s, well inside
  // the 1 s step.
  UIParticle* display = Burst(1);
  const int before = GameConstants::gems;
  display->OnEnterAnimation(5, ERewardType::Gems);
  t.StepSeconds(1);
  EXPECT_EQ(GameConstants::gems.Get(), before) << "without a handler a flight only shows";
}

TEST_F(UiEffectsTest, APopInReactsToEnablingUnlessItIsInDebugMode) {
  for (const bool debug : {false, true}) {
    GameObject* pop = Element("Pop", canvas);
    pop->AddComponent<engine::UiImage>();
    // Switched off before the effect is added, so the debug flag and the listener are in place
    // when SetActive(true) enables it.
    pop->SetActive(false);
    auto* effect = pop->AddComponent<UITweenScaleOut>();
    effect->debug = debug;
    int popped = 0;
    effect->enableEvent.AddListener([&] { ++popped; });
    pop->SetActive(true);
    t.StepSeconds(0.5);
    EXPECT_EQ(popped, debug ? 0 : 1) << "debug " << debug;
    // Without debug the enabling has already popped once and this call must not add a second pop;
    // with debug this call makes the first one. Both cases end at 1.
    effect->OnEnterAnimation();
    t.StepSeconds(1);
    EXPECT_EQ(popped, 1) << "debug " << debug << ": only the other entry pops";
    EXPECT_NEAR(pop->transform().localScale().x, 1, 0.001f);
  }
}

TEST_F(UiEffectsTest, APulseLeftMidCycleStandsAtFullSizeAndASpinnerTurnsWhilePaused) {
  GameObject* pulse = Element("Pulse", canvas);
  pulse->AddComponent<UITweenInOut>();
  // Far enough into the cycle for the scale to have visibly left 1, so the reset on deactivation
  // has something to undo.
  t.StepSeconds(0.15);
  EXPECT_GT(pulse->transform().localScale().x, 1.05f);
  pulse->SetActive(false);
  // Compared exactly and without a step: disabling itself must restore the scale, since no later
  // frame will do it for a hidden object.
  EXPECT_EQ(pulse->transform().localScale().x, 1);

  GameObject* spinner = Element("Spinner", canvas);
  spinner->AddComponent<UITweenAlwaysRotate>();
  t.StepSeconds(0.1);
  EXPECT_NE(spinner->transform().localEulerAngles().z, 0);
}

TEST_F(UiEffectsTest, ABossTimerFillsOverItsDurationAndAZeroTimerShowsNothing) {
  engine::Time::SetTimeScale(1);
  GameObject* holder = Element("Timer", canvas);
  auto* timer = holder->AddComponent<UITimer>();
  // The fill is a child of the timer's object, so hiding it leaves the timer component active and
  // counting.
  GameObject* fill = Element("Fill", holder);
  timer->timer = fill->AddComponent<engine::UiImage>();
  t.Step();
  EXPECT_FALSE(fill->activeSelf());
  // A zero duration leaves the fill hidden and its amount at 1, without waiting for a frame.
  timer->StartTimer(0);
  EXPECT_FALSE(fill->activeSelf());
  EXPECT_EQ(timer->timer->fillAmount(), 1);
  timer->StartTimer(1);
  t.StepSeconds(0.5);
  EXPECT_TRUE(fill->activeSelf());
  EXPECT_NEAR(timer->timer->fillAmount(), 0.5f, 0.07f);
  // Brings the total to 1.1 s, just past the one-second duration, after which the fill hides
  // again.
  t.StepSeconds(0.6);
  EXPECT_FALSE(fill->activeSelf());
}

}  // namespace
