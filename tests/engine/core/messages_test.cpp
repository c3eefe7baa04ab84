/*
 * Checks calling component methods by name, at once through SendMessage and its hierarchy
 * variants, or later through Invoke and InvokeRepeating. Component classes list their callable
 * methods in a static RegisterMethods, and the tests then read what the methods recorded. Delayed
 * calls run on game time as frames are stepped: they freeze at time scale zero, continue while the
 * object is inactive and end with their owner.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "support/test_world.h"

using engine::Component;
using engine::GameObject;
using engine::MethodTable;
using testing::ElementsAre;
using testing_support::TestWorld;

namespace {

class Target : public Component {
 public:
  std::vector<std::string> calls;
  // The string is what callers use; a method left out of this table cannot be reached by name.
  static void RegisterMethods(MethodTable& m) {
    m.Add("Death", &Target::Death);
    m.Add("TakeFloat", &Target::TakeFloat);
    m.Add("TakeText", &Target::TakeText);
    m.Add("Tick", &Target::Tick);
  }
  void Death() { calls.push_back("Death"); }
  // Writes tenths as a whole number to keep the expected text free of float formatting: 2.0
  // becomes "20".
  void TakeFloat(float f) { calls.push_back("TakeFloat " + std::to_string(static_cast<int>(f * 10))); }
  void TakeText(const std::string& s) { calls.push_back("TakeText " + s); }
  void Tick() { calls.push_back("Tick@" + std::to_string(engine::Time::FrameCount())); }
};

class Other : public Component {
 public:
  int deaths = 0;
  // Registers the same name as Target, so one message to an object holding both reaches two
  // components.
  static void RegisterMethods(MethodTable& m) { m.Add("Death", &Other::Death); }
  void Death() { ++deaths; }
};

// Has no RegisterMethods of its own; the name resolves to the inherited static one, which is how
// Target's methods stay reachable.
class DerivedTarget : public Target {};

TEST(SendMessage, ReachesEveryComponentWithTheMethodAndConvertsArguments) {
  TestWorld t;
  GameObject* o = GameObject::Create("o");
  auto* target = o->AddComponent<Target>();
  auto* other = o->AddComponent<Other>();
  // The result is the number of components reached.
  EXPECT_EQ(o->SendMessage("Death"), 2);
  EXPECT_EQ(other->deaths, 1);
  o->SendMessage("TakeFloat", 2);  // an int reaches a float parameter
  o->SendMessage("TakeFloat");     // no argument gives the default
  o->SendMessage("TakeText", std::string("pow"));
  o->SendMessage("TakeText", 3.5f);  // does not fit: reported, not called
  // Five messages were sent but four calls are recorded, because the float did not fit the text
  // parameter. That mismatch leaves a log line naming the method.
  EXPECT_THAT(target->calls, ElementsAre("Death", "TakeFloat 20", "TakeFloat 0", "TakeText pow"));
  EXPECT_TRUE(t.log().Contains("'TakeText'"));
}

TEST(SendMessage, UnknownNameOrInactiveObjectReachesNobodySilently) {
  TestWorld t;
  GameObject* o = GameObject::Create("o");
  auto* target = o->AddComponent<Target>();
  EXPECT_EQ(o->SendMessage("NoSuchMethod"), 0);
  o->SetActive(false);
  EXPECT_EQ(o->SendMessage("Death"), 0);
  EXPECT_TRUE(target->calls.empty());
  // A name that nobody registered is not an error and leaves no log line, unlike an argument of
  // the wrong type.
  EXPECT_TRUE(t.log().lines().empty());
}

TEST(SendMessage, InheritedMethodsAreReachable) {
  TestWorld t;
  auto* d = GameObject::Create("o")->AddComponent<DerivedTarget>();
  d->gameObject().SendMessage("Death");
  EXPECT_THAT(d->calls, ElementsAre("Death"));
}

TEST(SendMessage, BroadcastAndUpwardsFollowTheHierarchy) {
  TestWorld t;
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root);
  auto* r = root->AddComponent<Other>();
  auto* c = child->AddComponent<Other>();
  // Broadcasting goes from the root down to the child, and the upward message from the child to
  // the root. Both include the object they start from, so each component ends with two deaths.
  EXPECT_EQ(root->BroadcastMessage("Death"), 2);
  EXPECT_EQ(child->SendMessageUpwards("Death"), 2);
  EXPECT_EQ(r->deaths, 2);
  EXPECT_EQ(c->deaths, 2);
}

TEST(DelayedCalls, RunOnGameTimeAndFreezeAtTimeScaleZero) {
  TestWorld t;
  auto* target = GameObject::Create("o")->AddComponent<Target>();
  target->Invoke("Death", 1.0f);
  // Stops at 0.9 s of the 1.0 s delay. The 3 s at scale zero do not count, and the last 0.2 s
  // carry it past the due time.
  t.StepSeconds(0.9);
  EXPECT_TRUE(target->calls.empty());
  engine::Time::SetTimeScale(0);
  t.StepSeconds(3);
  EXPECT_TRUE(target->calls.empty());
  EXPECT_TRUE(target->IsInvoking("Death"));
  engine::Time::SetTimeScale(1);
  t.StepSeconds(0.2);
  EXPECT_THAT(target->calls, ElementsAre("Death"));
  EXPECT_FALSE(target->IsInvoking("Death"));
}

TEST(DelayedCalls, KeepRunningWhileTheObjectIsInactive) {
  TestWorld t;
  auto* target = GameObject::Create("o")->AddComponent<Target>();
  target->Invoke("Death", 0.5f);
  // Inactivity does not cancel a delayed call, whereas it does stop running routines.
  target->gameObject().SetActive(false);
  t.StepSeconds(1);
  EXPECT_THAT(target->calls, ElementsAre("Death"));
}

TEST(DelayedCalls, CancelByNameRemovesEveryPendingCallOfThatName) {
  TestWorld t;
  auto* target = GameObject::Create("o")->AddComponent<Target>();
  target->Invoke("Death", 0.5f);
  target->Invoke("Death", 0.7f);
  target->Invoke("TakeFloat", 0.6f);
  target->CancelInvoke("Death");
  t.StepSeconds(1);
  // Both Death calls are gone while the other name survives; with no argument it receives 0.
  EXPECT_THAT(target->calls, ElementsAre("TakeFloat 0"));
  target->Invoke("Death", 0.1f);
  target->InvokeRepeating("Tick", 0.1f, 0.1f);
  // Without a name this clears the single call and the repeating one alike.
  target->CancelInvoke();
  t.StepSeconds(1);
  EXPECT_THAT(target->calls, ElementsAre("TakeFloat 0"));
}

TEST(DelayedCalls, SeveralPendingCallsOfOneNameAllRunInDueOrder) {
  TestWorld t;
  auto* target = GameObject::Create("o")->AddComponent<Target>();
  // Queued in the reverse of their due order, so the result shows that due time decides and not
  // the order of the requests.
  target->Invoke("TakeText", 0.3f);
  target->Invoke("Death", 0.2f);
  target->Invoke("Death", 0.1f);
  t.StepSeconds(1);
  // The trailing space belongs to the expected text: the method got its default argument, an empty
  // string.
  EXPECT_THAT(target->calls, ElementsAre("Death", "Death", "TakeText "));
}

TEST(DelayedCalls, RepeatingCallRunsAtItsRateUntilCancelled) {
  TestWorld t;
  auto* target = GameObject::Create("o")->AddComponent<Target>();
  target->InvokeRepeating("Death", 0.0f, 0.5f);
  t.StepSeconds(1.6, 0.1f);
  EXPECT_EQ(target->calls.size(), 4u);  // at 0.0, 0.5, 1.0, 1.5
  target->CancelInvoke("Death");
  // Two more seconds would have added four calls at this rate.
  t.StepSeconds(2, 0.1f);
  EXPECT_EQ(target->calls.size(), 4u);
}

TEST(DelayedCalls, EndWithTheOwnersDestruction) {
  TestWorld t;
  auto* target = GameObject::Create("o")->AddComponent<Target>();
  auto* other = GameObject::Create("p")->AddComponent<Other>();
  target->Invoke("Death", 0.5f);
  other->Invoke("Death", 0.5f);
  engine::Destroy(&target->gameObject());
  t.StepSeconds(1);
  // Nothing is pending for two reasons: one call was dropped with its owner and the other has run.
  EXPECT_EQ(t.world().delayedCalls().pendingCount(), 0u);
  EXPECT_EQ(other->deaths, 1);
}

}  // namespace
