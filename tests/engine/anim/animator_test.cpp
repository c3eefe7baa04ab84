/*
 * Steps an Animator by fixed amounts of time and compares its state, normalized time and sent
 * events with values worked out by hand. MakeFigure puts a recording component and an Animator on
 * one game object, so what Advance sends lands in the recorder's list, whose order is part of the
 * expectation. Controllers come from the fighter data file or from small definitions built in
 * code. A step first takes a due transition and then plays in the state it lands in, so the end of
 * a clip is acted on one step later.
 */
#include "engine/anim/animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator_controller_loader.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "support/test_world.h"

using engine::AnimationClip;
using engine::AnimationEventArgument;
using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorControllerDef;
using engine::AnimatorStateInfo;
using engine::Component;
using engine::GameObject;
using engine::MethodTable;
using engine::Str;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::TestWorld;

namespace {

// Stands in for the unit layer: records every animation event and state message it receives.
class Unit : public Component {
 public:
  std::vector<std::string> calls;
  int step = 0;  // when set, calls are tagged with it

  // Clip events call by these strings, so they have to match the function names in the controller
  // data and in MarkedClip.
  static void RegisterMethods(MethodTable& m) {
    m.Add("Check4Hit", &Unit::Check4Hit);
    m.Add("Ready", &Unit::Ready);
    m.Add("PlaySFX", &Unit::PlaySFX);
    m.Add("AddForce", &Unit::AddForce);
    m.Add("ShowDustEffectLand", &Unit::ShowDustEffectLand);
    m.Add("Mark", &Unit::Mark);
    m.Add("ResumeGame", &Unit::ResumeGame);
  }
  void Check4Hit() { Note("Check4Hit"); }
  void Ready() { Note("Ready"); }
  void PlaySFX(const std::string& name) { Note("PlaySFX " + name); }
  void AddForce(float force) { Note(Str("AddForce ", force)); }
  void ShowDustEffectLand() { Note("ShowDustEffectLand"); }
  void Mark(int index) { Note(Str(index)); }
  void ResumeGame() {
    Note("ResumeGame");
    engine::Time::SetTimeScale(1);
  }

 private:
  // Step 0 means untagged, so a test that numbers its steps has to start at 1. Mark(1) during step
  // 2 is kept as "1@2", with step 0 as plain "1".
  void Note(const std::string& what) { calls.push_back(step ? Str(what, "@", step) : what); }
};

// Writes the state changes it is told about.
class StateJournal : public engine::StateMachineBehaviour {
 public:
  std::vector<std::string> lines;
  void OnStateEnter(Animator&, const AnimatorStateInfo& s) override {
    lines.push_back(Str("enter ", s.name));
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& s) override {
    lines.push_back(Str("exit ", s.name, " at ", s.normalizedTime));
  }
};

engine::AnimatorStateDef State(std::string name, std::string clip) {
  engine::AnimatorStateDef s;
  s.name = std::move(name);
  s.clip = std::move(clip);
  return s;
}

std::shared_ptr<const AnimatorController> Fighter() {
  // Loaded once for the whole test program, and the tests then share one const controller. A load
  // that failed is kept too, so its errors are reported again on each call.
  static const auto loaded =
      engine::LoadAnimatorController(BRAWLER_SOURCE_DIR "/data/animation/test_fighter.json");
  EXPECT_THAT(loaded.errors, IsEmpty());
  return loaded.controller;
}

// A controller with one state playing a 1 s clip whose events call Mark(0), Mark(1), ...
std::shared_ptr<const AnimatorController> MarkedClip(bool loop, std::vector<float> times, float length = 1) {
  AnimatorControllerDef def;
  AnimationClip clip{"Swing", length, loop, {}};
  // An event's place in times becomes its argument: {0, 0.5f, 1} yields Mark(0) at the start,
  // Mark(1) halfway and Mark(2) at the end of a 1 s clip.
  for (size_t i = 0; i < times.size(); ++i)
    clip.events.push_back({times[i], "Mark", AnimationEventArgument::Int(static_cast<int>(i))});
  def.clips = {clip};
  def.states = {State("Swing", "Swing")};
  auto built = AnimatorController::Build(def, "code");
  EXPECT_THAT(built.errors, IsEmpty());
  return built.controller;
}

struct Figure {
  Unit* unit;
  Animator* animator;
};

Figure MakeFigure(std::shared_ptr<const AnimatorController> controller) {
  GameObject* o = GameObject::Create("Model");
  Unit* unit = o->AddComponent<Unit>();
  return {unit, o->AddComponent<Animator>(std::move(controller))};
}

struct EventCase {
  const char* what;
  bool loop;
  std::vector<float> steps;
  std::vector<std::string> expected;  // Mark index @ step number (from 1)
};

// A step includes the time it ends on, and the first step also takes the event at 0. In quarter
// steps the loop reaches 1 s in step 4, so Mark(2) and then Mark(0) of the next round fire there.
// A single 2.5 s step runs two whole rounds and half of a third, which gives eight calls.
TEST(AnimatorEvents, FireOnceWhenPlaybackCrossesTheirTime) {
  const std::vector<EventCase> cases = {
      {"one-shot in quarter steps", false, {.25f, .25f, .25f, .25f, .25f, .25f}, {"0@1", "1@2", "2@4"}},
      {"loop in quarter steps",
       true,
       {.25f, .25f, .25f, .25f, .25f, .25f, .25f, .25f, .25f},
       {"0@1", "1@2", "2@4", "0@4", "1@6", "2@8", "0@8"}},
      {"loop in uneven steps", true, {.3f, .3f, .3f, .3f}, {"0@1", "1@2", "2@4", "0@4"}},
      {"loop wrapping twice in one step",
       true,
       {2.5f},
       {"0@1", "1@1", "2@1", "0@1", "1@1", "2@1", "0@1", "1@1"}},
      {"frozen playback fires only the start", true, {0, 0, 0}, {"0@1"}},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld t;
    Figure f = MakeFigure(MarkedClip(c.loop, {0, 0.5f, 1}));
    for (size_t i = 0; i < c.steps.size(); ++i) {
      // Set before Advance because the events are delivered during that call.
      f.unit->step = static_cast<int>(i + 1);
      f.animator->Advance(c.steps[i]);
    }
    EXPECT_EQ(f.unit->calls, c.expected);
  }
}

// One transition is taken per step, so three triggers set together still need three steps to reach
// Punch3. The two Ready calls come from leaving Punch1 and Punch2, each after 0.125 s and so
// before its hit frame.
TEST(AnimatorEvents, PassTheirArgumentAndStopWhenAnEventChangesTheState) {
  TestWorld t;
  Figure f = MakeFigure(Fighter());
  f.animator->SetTrigger("Punch1");
  f.animator->SetTrigger("Punch2");
  f.animator->SetTrigger("Punch3");
  for (int i = 0; i < 3; ++i) f.animator->Advance(0.125f);  // Idle -> Punch1 -> Punch2 -> Punch3
  ASSERT_EQ(f.animator->currentStateName(), "Punch3");
  f.animator->Advance(0.25f);
  EXPECT_THAT(f.unit->calls, ElementsAre("Ready", "Ready", "AddForce 3", "Check4Hit"));

  // An event handler that jumps elsewhere cuts the rest of that step's events.
  struct Jumper : Component {
    static void RegisterMethods(MethodTable& m) { m.Add("AddForce", &Jumper::Jump); }
    void Jump(float) { GetComponent<Animator>()->Play("Hit"); }
  };
  f.unit->gameObject().AddComponent<Jumper>();
  f.unit->calls.clear();
  f.animator->Play("Punch3");
  // Long enough to pass both AddForce and Check4Hit. The first Ready comes from restarting Punch3,
  // the second from Jumper leaving it for Hit.
  f.animator->Advance(0.5f);
  EXPECT_THAT(f.unit->calls, ElementsAre("Ready", "AddForce 3", "Ready")) << "no Check4Hit after the jump";
  EXPECT_EQ(f.animator->currentStateName(), "Hit");
}

TEST(AnimatorTransitions, FighterWalksChainsPunchesAndReturnsToIdle) {
  TestWorld t;
  Figure f = MakeFigure(Fighter());
  Animator& a = *f.animator;
  EXPECT_EQ(a.currentStateName(), "Idle");
  a.SetFloat("MovementSpeed", 0.5f);
  // The whole step counts toward the state just entered, so Walk has already played 0.125 s after
  // this call. The loop below brings it to 0.5 s, which takes in two footsteps.
  a.Advance(0.125f);
  EXPECT_EQ(a.currentStateName(), "Walk");
  for (int i = 0; i < 3; ++i) a.Advance(0.125f);
  EXPECT_THAT(f.unit->calls, ElementsAre("PlaySFX FootStep", "PlaySFX FootStep"));

  f.unit->calls.clear();
  a.SetTrigger("Punch1");
  a.Advance(0.125f);
  EXPECT_EQ(a.currentStateName(), "Punch1");
  EXPECT_FALSE(a.GetBool("Punch1")) << "the transition consumes its trigger";
  a.Advance(0.125f);  // 0.25 s: past the hit frame
  a.SetTrigger("Punch2");
  a.Advance(0.125f);
  EXPECT_EQ(a.currentStateName(), "Punch2");
  a.SetFloat("MovementSpeed", 0);
  for (int i = 0; i < 3; ++i) a.Advance(0.125f);  // 0.5 s: the 0.4 s clip has ended
  EXPECT_EQ(a.currentStateName(), "Punch2");
  // The clip ended during the previous step, but transitions are looked at before time moves, so
  // leaving Punch2 takes one more step.
  a.Advance(0.125f);
  EXPECT_EQ(a.currentStateName(), "Idle");
  EXPECT_THAT(f.unit->calls, ElementsAre("Check4Hit", "Ready", "Check4Hit", "Ready"));
}

TEST(AnimatorTransitions, AnyStateTriggersInterruptAndClipEndsChainBackToIdle) {
  TestWorld t;
  Figure f = MakeFigure(Fighter());
  Animator& a = *f.animator;
  a.SetTrigger("Hit1");
  a.ResetTrigger("Hit1");  // set and cleared before the animator ran: nothing happens
  a.Advance(0.125f);
  EXPECT_EQ(a.currentStateName(), "Idle");

  a.SetTrigger("Punch1");
  a.Advance(0.125f);
  // Punch1 has played just 0.125 s here and its hit has not fired, so leaving it adds Ready alone.
  a.SetTrigger("KnockDown_Up");
  a.Advance(0.125f);
  EXPECT_EQ(a.currentStateName(), "KnockDown");
  EXPECT_THAT(f.unit->calls, ElementsAre("Ready")) << "an interrupted attack still reports its exit";

  std::vector<std::string> states;
  // Sixteen steps are 2 s, enough for the 1.2 s knockdown and the stand-up to run out. Repeated
  // names are dropped, which leaves the order of the states.
  for (int i = 0; i < 16; ++i) {
    a.Advance(0.125f);
    if (states.empty() || states.back() != a.currentStateName()) states.emplace_back(a.currentStateName());
  }
  EXPECT_THAT(states, ElementsAre("KnockDown", "StandUp", "Idle"));
  EXPECT_THAT(f.unit->calls, ElementsAre("Ready", "ShowDustEffectLand"));
}

// Unlike a trigger, the bool stays set, so the any-state condition holds in every step. Without
// toSelf, Death starts once and four steps of 0.25 s bring it to 1.0. With it, each step starts
// Death again and then plays 0.25 s, so the time ends at 0.25.
TEST(AnimatorTransitions, BoolAnyStateTransitionDoesNotRestartItsTargetUnlessAllowed) {
  for (bool toSelf : {false, true}) {
    SCOPED_TRACE(toSelf ? "may restart itself" : "stays");
    TestWorld t;
    AnimatorControllerDef def;
    def.parameters = {{.name = "isDead", .type = engine::AnimatorParameterType::Bool}};
    def.clips = {{"Idle", 1, true, {}}, {"Death", 1, false, {}}};
    def.states = {State("Idle", "Idle"), State("Death", "Death")};
    def.anyStateTransitions = {{"Death", {{"isDead", engine::AnimatorConditionMode::If, 0}}, {}, toSelf}};
    Figure f = MakeFigure(AnimatorController::Build(def, "code").controller);
    f.animator->SetBool("isDead", true);
    for (int i = 0; i < 4; ++i) f.animator->Advance(0.25f);
    EXPECT_EQ(f.animator->currentStateName(), "Death");
    EXPECT_TRUE(f.animator->GetBool("isDead"));
    EXPECT_FLOAT_EQ(f.animator->normalizedTime(), toSelf ? 0.25f : 1.0f);
  }
}

TEST(AnimatorBehaviours, HearEnterAndExitOfTheirStateOnly) {
  TestWorld t;
  Figure f = MakeFigure(Fighter());
  auto journal = std::make_shared<StateJournal>();
  EXPECT_TRUE(f.animator->AddBehaviour("Punch1", journal));
  EXPECT_FALSE(f.animator->AddBehaviour("Punch9", journal));
  f.animator->SetTrigger("Punch1");
  for (int i = 0; i < 6; ++i) f.animator->Advance(0.125f);
  EXPECT_EQ(f.animator->currentStateName(), "Idle");
  // The state is left at the start of the step after its clip ran out, with the time not cut off
  // at 1: 1.25 is a quarter of the clip's length past its end.
  EXPECT_THAT(journal->lines, ElementsAre("enter Punch1", "exit Punch1 at 1.25"));
  EXPECT_THAT(f.unit->calls, ElementsAre("Check4Hit", "Ready"));
}

TEST(AnimatorOverrides, ReplacedClipPlaysInItsStateForThatUnitOnly) {
  TestWorld t;
  Figure heavy = MakeFigure(Fighter());
  Figure plain = MakeFigure(Fighter());
  // Both events sit at 0.5 s, so this also fixes that equal times fire in the order they are
  // listed.
  auto clip = std::make_shared<AnimationClip>(AnimationClip{
      "HeavyPunch",
      0.8f,
      false,
      {{0.5f, "PlaySFX", AnimationEventArgument::String("HeavyHit")}, {0.5f, "Check4Hit", {}}}});
  auto overrides = heavy.animator->GetOverrides();
  ASSERT_EQ(overrides.size(), Fighter()->clips().size());
  for (auto& o : overrides)
    if (o.baseClip == "Punch1") o.clip = clip;
  // An entry naming a clip the controller does not have must not keep the valid Punch1 entry from
  // taking effect.
  overrides.push_back({"NoSuchClip", clip});
  heavy.animator->ApplyOverrides(overrides);

  for (Figure* f : {&heavy, &plain}) {
    f->animator->SetTrigger("Punch1");
    // The 0.8 s replacement is over by now, but its exit waits for the next step, so heavy has no
    // Ready yet.
    for (int i = 0; i < 7; ++i) f->animator->Advance(0.125f);  // 0.875 s in Punch1
  }
  EXPECT_EQ(heavy.animator->currentStateName(), "Punch1");
  EXPECT_EQ(heavy.animator->pose().clip, "HeavyPunch");
  EXPECT_THAT(heavy.unit->calls, ElementsAre("PlaySFX HeavyHit", "Check4Hit"));
  EXPECT_EQ(plain.animator->currentStateName(), "Idle");
  EXPECT_THAT(plain.unit->calls, ElementsAre("Check4Hit", "Ready"));
  heavy.animator->Advance(0.125f);
  EXPECT_EQ(heavy.animator->currentStateName(), "Idle");

  // Replacing the clip of the state playing now keeps its place in the state.
  heavy.animator->Advance(0.25f);
  // The place is kept as a share of the clip, not in seconds. The later 0.5 s step then adds 0.5 /
  // 2 = 0.25, as the replacement is 2 s long.
  const float before = heavy.animator->normalizedTime();
  auto slowIdle = std::make_shared<AnimationClip>(AnimationClip{"SlowIdle", 2, true, {}});
  heavy.animator->ApplyOverrides({{"Idle", slowIdle}});
  EXPECT_FLOAT_EQ(heavy.animator->normalizedTime(), before);
  heavy.animator->Advance(0.5f);
  EXPECT_FLOAT_EQ(heavy.animator->normalizedTime(), before + 0.25f);
}

TEST(AnimatorPlay, JumpsIntoAStateSkippingEarlierEventsAndReportsThePose) {
  TestWorld t;
  Figure f = MakeFigure(Fighter());
  f.animator->Play("KnockDown", 0.25f);  // 0.3 s into a 1.2 s clip, before the dust at 0.6 s
  // Goes from 0.3 s to 0.55 s, just short of the dust; the next step reaches 0.675 s and crosses
  // it.
  f.animator->Advance(0.25f);
  EXPECT_THAT(f.unit->calls, IsEmpty());
  f.animator->Advance(0.125f);
  EXPECT_THAT(f.unit->calls, ElementsAre("ShowDustEffectLand"));
  const engine::AnimationPose pose = f.animator->pose();
  EXPECT_EQ(pose.state, "KnockDown");
  EXPECT_FLOAT_EQ(pose.phase, 0.675f / 1.2f);

  f.animator->Play("Punch9");
  EXPECT_EQ(f.animator->currentStateName(), "KnockDown");
  EXPECT_TRUE(t.log().Contains("Punch9"));
}

TEST(AnimatorParameters, ReadBackKeepWhileDisabledAndReportUnknownNamesOnce) {
  TestWorld t;
  Figure f = MakeFigure(Fighter());
  Animator& a = *f.animator;
  a.SetFloat("MovementSpeed", 0.5f);
  a.SetBool("isGrounded", false);
  a.Advance(0.125f);
  EXPECT_EQ(a.currentStateName(), "Walk");

  a.SetEnabled(false);
  a.Advance(1);
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.125f / 0.8f) << "a disabled animator does not play";
  a.SetTrigger("Punch1");
  a.SetEnabled(true);
  EXPECT_EQ(a.currentStateName(), "Idle") << "enabling restarts at the default state";
  EXPECT_FLOAT_EQ(a.GetFloat("MovementSpeed"), 0.5f);
  EXPECT_FALSE(a.GetBool("isGrounded"));
  // The speed of 0.5 and the Punch1 trigger both qualify now; transitions are tried in order and
  // the first match wins.
  a.Advance(0.125f);
  EXPECT_EQ(a.currentStateName(), "Walk") << "the Walk transition comes before Punch1";

  a.SetTrigger("NoSuchTrigger");
  a.SetTrigger("NoSuchTrigger");
  // Reading a float parameter as an integer gives 0 and one log line. The calls of the right type
  // above logged nothing, hence the count of 1.
  EXPECT_EQ(a.GetInteger("MovementSpeed"), 0);
  EXPECT_EQ(t.log().Count("NoSuchTrigger"), 1);
  EXPECT_EQ(t.log().Count("MovementSpeed"), 1);
}

TEST(AnimationSystem, PlaysGameTimeAnimatorsFrozenAndUnscaledOnesAtTimeScaleZero) {
  TestWorld t;
  AnimatorControllerDef def;
  def.clips = {{"Countdown", 3, false, {{3, "ResumeGame", {}}}}};
  def.states = {State("Countdown", "Countdown")};
  Figure countdown = MakeFigure(AnimatorController::Build(def, "code").controller);
  countdown.animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  Figure fighter = MakeFigure(Fighter());
  fighter.animator->speed = 2;

  engine::Time::SetTimeScale(0);
  // 0.125 is exact in binary, so 23 steps make exactly 2.875 s and the 24th lands on the event at
  // 3 s without rounding. A step such as 0.1 could miss it by a hair.
  t.Step(23, 0.125f);
  EXPECT_FLOAT_EQ(countdown.animator->normalizedTime(), 2.875f / 3);
  EXPECT_FLOAT_EQ(fighter.animator->normalizedTime(), 0);
  EXPECT_THAT(countdown.unit->calls, IsEmpty());
  t.Step(1, 0.125f);
  EXPECT_THAT(countdown.unit->calls, ElementsAre("ResumeGame"));
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  t.Step(1, 0.125f);
  EXPECT_FLOAT_EQ(fighter.animator->normalizedTime(), 0.25f) << "game time at twice the speed";

  auto& system = engine::AnimationSystem::Of(t.world());
  EXPECT_EQ(system.count(), 2);
  // One animator leaves the system with its destroyed object, the other because its object is
  // inactive. The count is read after a step, when both changes have taken hold.
  engine::Destroy(&countdown.unit->gameObject());
  fighter.animator->gameObject().SetActive(false);
  t.Step();
  EXPECT_EQ(system.count(), 0);
}

}  // namespace
