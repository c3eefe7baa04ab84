/*
 * Drives tweens frame by frame in a test world and compares the values they write with
 * hand-computed ones. The tests create a tween, step the world a number of fixed-length frames and
 * read the target's transform or a counter set by a callback. They pin down which clock a tween
 * follows, when it reads its start value, and when completion callbacks run, including after a
 * kill or the destruction of the target.
 */
#include "engine/tween/tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "support/test_world.h"

using engine::Ease;
using engine::GameObject;
using engine::Tweens;
using engine::Vector3;
using testing_support::TestWorld;

namespace {

// The frame counts below follow from this length: a tween of 0.1 takes two frames, 0.2 four and
// 0.4 eight.
constexpr float kDt = 0.05f;

// The order of the members matters, as they are initialised from top to bottom: the world has to
// exist before Tweens is installed into it and before the box is created.
struct TweenWorld {
  TestWorld t;
  Tweens& tweens = Tweens::Install(t.world());
  GameObject* box = GameObject::Create("box");
  float ScaleX() const { return box->transform().localScale().x; }
};

TEST(Easing, EveryCurveRunsFromZeroToOneAndKnownCurvesHitTheirMidpoints) {
  // Walks the enum by number, so InOutBounce has to remain its last value; a curve added after it
  // would go untested.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_NEAR(engine::ApplyEase(static_cast<Ease>(e), 0), 0, 1e-5) << "curve " << e;
    EXPECT_NEAR(engine::ApplyEase(static_cast<Ease>(e), 1), 1, 1e-5) << "curve " << e;
  }
  // The expected values come from the formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, InOutQuad
  // at 0.25 is 2 * 0.25 * 0.25 = 0.125, and OutCubic at 0.5 is 1 - 0.125 = 0.875.
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutCubic, 0.5f, 0.875f},
  };
  for (const Case& c : cases) EXPECT_NEAR(engine::ApplyEase(c.ease, c.t), c.expected, 1e-4);
  float peak = 0;
  for (float t = 0; t <= 1; t += 0.01f) peak = std::max(peak, engine::ApplyEase(Ease::OutBack, t));
  EXPECT_GT(peak, 1.05f) << "out-back overshoots before settling";
}

TEST(Tweens, FollowRealTimeAtTimeScaleZeroWhileGameTimeTweensStandStill) {
  TweenWorld w;
  GameObject* other = GameObject::Create("other");
  w.box->transform().SetLocalScale(Vector3::zero());
  w.tweens.Scale(w.box, 1.0f, 0.2f).SetEase(Ease::OutQuad);
  w.tweens.MoveLocal(other, {10, 0, 0}, 0.2f).SetUseGameTime();
  engine::Time::SetTimeScale(0);
  struct Sample {
    int frames;
    float scale;
  } samples[] = {{1, engine::ApplyEase(Ease::OutQuad, 0.25f)}, {1, 0.75f}, {2, 1.0f}, {2, 1.0f}};
  // The frame counts add up across samples: after 1, 2, 4 and 6 frames a tween of four frames is
  // at 0.25, 0.5, 1 and past its end, where it must hold the final scale.
  for (const Sample& s : samples) {
    w.t.Step(s.frames, kDt);
    EXPECT_NEAR(w.ScaleX(), s.scale, 1e-4) << "at real time " << w.t.world().clock().realTime;
  }
  EXPECT_EQ(other->transform().localPosition().x, 0) << "game time is frozen";
  engine::Time::SetTimeScale(1);
  // Two frames of game time are half of 0.2, so the move to 10 stands at 5; nothing was made up
  // for the frozen frames.
  w.t.Step(2, kDt);
  EXPECT_NEAR(other->transform().localPosition().x, 5, 1e-3);
}

TEST(Tweens, WaitForTheirDelayStartFromTheValueThenAndCompleteOnce) {
  TweenWorld w;
  int completed = 0;
  w.tweens.ScaleX(w.box, 3, 0.1f).SetDelay(0.1f).OnComplete([&] { ++completed; });
  w.t.Step(1, kDt);
  w.box->transform().SetLocalScale({2, 1, 1});  // changed while the tween still waits
  w.t.Step(1, kDt);
  EXPECT_EQ(w.ScaleX(), 2) << "the start value is read when the delay ends";
  // One frame past the delay is half the duration, and halfway from 2 to 3 is 2.5. Had the start
  // been read at creation, it would be 2.
  w.t.Step(1, kDt);
  EXPECT_NEAR(w.ScaleX(), 2.5f, 1e-4);
  w.t.Step(5, kDt);
  EXPECT_EQ(w.ScaleX(), 3);
  EXPECT_EQ(completed, 1);

  float alpha = 1;
  // A null target is allowed here, since the value goes to the callback and not to an object.
  w.tweens.Value(nullptr, 1, 0, 0, [&](float v) { alpha = v; }).SetDelay(0.1f);
  w.t.Step(1, kDt);
  EXPECT_EQ(alpha, 1);
  w.t.Step(1, kDt);
  EXPECT_EQ(alpha, 0) << "a zero duration jumps to the end once the delay has passed";
}

TEST(Tweens, MadeInsideAFrameStartCountingAtTheNextFrame) {
  TweenWorld w;
  struct Starter : engine::Component {
    void Update() override {
      // Frame 2 creates the tween and must leave the scale at 1. Frame 3 then covers 0.05 of 0.1
      // and gives 0.5.
      if (engine::Time::FrameCount() == 2) Tweens::Current().ScaleX(&gameObject(), 0, 0.1f);
    }
  };
  w.box->AddComponent<Starter>();
  w.t.Step(2, kDt);
  EXPECT_EQ(w.ScaleX(), 1);
  w.t.Step(1, kDt);
  EXPECT_NEAR(w.ScaleX(), 0.5f, 1e-4);
}

TEST(Tweens, StopPauseAndResumeEveryTweenOfOneTargetOnly) {
  TweenWorld w;
  GameObject* other = GameObject::Create("other");
  bool completed = false;
  w.tweens.ScaleX(w.box, 0, 0.4f).OnComplete([&] { completed = true; });
  w.tweens.MoveLocal(w.box, {4, 0, 0}, 0.4f);
  w.tweens.ScaleX(other, 0, 0.4f);
  w.t.Step(2, kDt);
  w.tweens.Pause(w.box);
  w.t.Step(2, kDt);
  // Two of eight frames take the scale from 1 to 0.75. The two paused frames do not count, while
  // the other object has reached 0.5.
  EXPECT_NEAR(w.ScaleX(), 0.75f, 1e-4) << "paused";
  EXPECT_NEAR(other->transform().localScale().x, 0.5f, 1e-4) << "another target keeps going";
  w.tweens.Resume(w.box);
  w.t.Step(2, kDt);
  EXPECT_NEAR(w.ScaleX(), 0.5f, 1e-4);
  EXPECT_EQ(w.tweens.Count(w.box), 2);
  w.tweens.Kill(w.box);
  // Four frames were left, so eight would have finished both tweens had they survived the kill.
  w.t.Step(8, kDt);
  EXPECT_NEAR(w.ScaleX(), 0.5f, 1e-4);
  EXPECT_NEAR(w.box->transform().localPosition().x, 2, 1e-4);
  EXPECT_FALSE(completed) << "a killed tween does not complete";
  EXPECT_EQ(w.tweens.Count(w.box), 0);
}

TEST(Tweens, OfADestroyedTargetEndSilently) {
  TweenWorld w;
  bool completed = false;
  w.tweens.ScaleX(w.box, 0, 0.1f).OnComplete([&] { completed = true; });
  engine::Destroy(w.box);
  w.t.Step(5, kDt);
  EXPECT_FALSE(completed);
  EXPECT_EQ(w.tweens.count(), 0);
}

TEST(Tweens, LoopAndChainThroughCompletionUntilKilled) {
  TweenWorld w;
  w.tweens.ScaleX(w.box, 2, 0.1f).SetLoops(2, engine::LoopType::PingPong);
  // Two frames go out to 2 and the third is halfway back, at 1.5.
  w.t.Step(3, kDt);
  EXPECT_NEAR(w.ScaleX(), 1.5f, 1e-4) << "halfway back";
  w.t.Step(2, kDt);
  EXPECT_EQ(w.ScaleX(), 1) << "an even ping-pong ends where it began";

  // A pulse that restarts itself from its completion callback, as the interface effects do.
  int cycles = 0;
  std::function<void()> up;
  // The callback uses cycles and up by reference, so both must outlive the chain. Odd cycles grow
  // the box and even ones shrink it back.
  up = [&] {
    ++cycles;
    w.tweens.ScaleX(w.box, cycles % 2 ? 1.5f : 1.0f, 0.1f).OnComplete(up);
  };
  up();
  w.t.Step(20, kDt);
  // At two frames a link, twenty frames finish ten links and bring the count to 11. Losing one
  // frame at each link would leave it at 7 and fail.
  EXPECT_GE(cycles, 8);
  const int before = cycles;
  // Completing starts a new tween on the same target in the middle of the kill, and that one must
  // survive it.
  w.tweens.Kill(w.box, true);
  EXPECT_EQ(cycles, before + 1) << "completing on kill runs the callback once";
  EXPECT_EQ(w.tweens.Count(w.box), 1) << "the step it chains keeps going";
  // Without the second argument no callback runs, so nothing starts the next link and the chain
  // ends.
  w.tweens.Kill(w.box);
  w.t.Step(10, kDt);
  EXPECT_EQ(cycles, before + 1);
  EXPECT_EQ(w.tweens.count(), 0);
}

}  // namespace
