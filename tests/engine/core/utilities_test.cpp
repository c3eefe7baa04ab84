/*
 * Checks the smaller engine helpers: events, values and services that belong to a world, seeded
 * random numbers, text joining, math, rotations and transforms. The event and the per-world value
 * are globals shared by several tests, which depend on a new world resetting them. The remaining
 * tests compare helper results with numbers that can be worked out by hand, within a tolerance
 * where rotations are involved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/per_world.h"
#include "engine/core/quaternion.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "support/test_world.h"

using engine::Event;
using engine::GameObject;
using testing::ElementsAre;
using testing_support::TestWorld;

namespace {

// Tests subscribe lambdas that capture their locals by reference. A handler surviving into another
// test's world would refer to variables that are gone.
Event<int> onScore;
engine::PerWorld<std::string> storeTab{"coins"};

TEST(Events, RunHandlersInOrderAndTolerateChangesWhileRunning) {
  TestWorld t;
  std::vector<std::string> calls;
  // Declared before the first handler because that handler captures it by reference; the real id
  // is filled in below, before the event is invoked.
  Event<int>::SubscriptionId second = 0;
  onScore.Subscribe([&](int v) {
    calls.push_back("first " + std::to_string(v));
    onScore.Unsubscribe(second);
    onScore.Subscribe([&](int) { calls.push_back("added"); });
  });
  second = onScore.Subscribe([&](int) { calls.push_back("second"); });
  onScore.Invoke(1);
  // The second handler was removed before its turn, and the one added during the run has to wait
  // for another Invoke. That leaves two subscribers, the first and the added one.
  EXPECT_THAT(calls, ElementsAre("first 1"));
  EXPECT_EQ(onScore.count(), 2);
}

TEST(Events, DropHandlersOfDestroyedOwnersAndClearForANewWorld) {
  {
    TestWorld t;
    int calls = 0;
    GameObject* owner = GameObject::Create("owner");
    onScore.Subscribe(owner, [&](int) { ++calls; });
    onScore.Invoke(0);
    engine::Destroy(owner);
    t.Step();
    onScore.Invoke(0);
    EXPECT_EQ(calls, 1);
    // Has no owner, so no destruction removes it; only the start of a new world can bring the
    // count to zero.
    onScore.Subscribe([](int) {});
  }
  TestWorld fresh;
  EXPECT_EQ(onScore.count(), 0);
}

TEST(Events, ANewSubscriberDropsTheHandlersOfDestroyedOwnersEvenWithoutAnInvoke) {
  TestWorld t;
  // Twenty owners come and go with no Invoke in between, so the clean-up has to happen in
  // Subscribe or the list would keep growing.
  for (int level = 0; level < 20; ++level) {
    GameObject* owner = GameObject::Create("text");
    onScore.Subscribe(owner, [](int) {});
    engine::Destroy(owner);
    t.Step();
  }
  onScore.Subscribe([](int) {});
  EXPECT_EQ(onScore.count(), 1) << "only the living subscriber is kept";
}

// Tracks how many instances exist through a counter it does not own, so the counter must be
// declared before the world that holds the service.
struct CountedService {
  explicit CountedService(int& alive) : alive_(alive) { ++alive_; }
  ~CountedService() { --alive_; }
  int& alive_;
};

TEST(WorldServices, AReplacedServiceIsReleasedAtTheEndOfItsFrame) {
  int alive = 0;
  TestWorld t;
  t.world().SetService(std::make_unique<CountedService>(alive));
  for (int load = 0; load < 50; ++load) {
    t.world().SetService(std::make_unique<CountedService>(alive));
    // The replaced service is kept until the frame ends, so a pointer fetched earlier in that
    // frame remains usable.
    EXPECT_EQ(alive, 2) << "the old one outlives the frame that replaced it";
    t.Step();
    EXPECT_EQ(alive, 1);
  }
  EXPECT_NE(t.world().Service<CountedService>(), nullptr);
}

TEST(PerWorldValues, StartFromTheirInitialValueInEveryWorld) {
  {
    TestWorld t;
    storeTab = "gems";
    EXPECT_EQ(storeTab.Get(), "gems");
  }
  TestWorld t;
  // The assignment in the previous world is forgotten and the value from the declaration is back.
  EXPECT_EQ(storeTab.Get(), "coins");
}

TEST(RandomNumbers, AreRepeatableForASeedAndStayInRange) {
  engine::SeededRandom a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    int x = a.Range(0, 10);
    // The integer range excludes its upper end, while the float range below may reach it.
    EXPECT_EQ(x, b.Range(0, 10));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 10);
    float f = a.Range(-2.0f, 3.0f);
    // The result is discarded; the draw keeps b at the same point of the sequence as a, so that
    // the next integers can match.
    b.Range(-2.0f, 3.0f);
    EXPECT_GE(f, -2.0f);
    EXPECT_LE(f, 3.0f);
    if (c.Range(0, 10) != x) differs = true;
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its lower end";
  TestWorld t;
  for (int i = 0; i < 100; ++i) EXPECT_LE(engine::Random::InsideUnitSphere().magnitude(), 1.0f);
}

TEST(LogText, JoinsEveryKindOfValueAsAStreamWritesIt) {
  enum Plain { kThird = 3 };
  const std::string text = "x";
  // Floating values show six significant digits, so 2/3 becomes 0.666667. Booleans become 1 or 0,
  // a path keeps the quotes that its stream operator adds, and a null character pointer
  // contributes nothing.
  const struct {
    std::string joined, want;
  } cases[] = {
      {engine::Str("a", text, std::string_view("b"), 'c'), "axbc"},
      {engine::Str(-42, " ", 7u, " ", int64_t{-9000000000}, " ", size_t{12}), "-42 7 -9000000000 12"},
      {engine::Str(true, false), "10"},
      {engine::Str(static_cast<unsigned char>('u'), static_cast<signed char>('s')), "us"},
      {engine::Str(1.5f, " ", 0.1, " ", 1e20, " ", 2.0f / 3.0f), "1.5 0.1 1e+20 0.666667"},
      {engine::Str(kThird), "3"},
      {engine::Str(std::filesystem::path("data/levels")), "\"data/levels\""},
      {engine::Str(), ""},
      {engine::Str("a", static_cast<const char*>(nullptr), "b"), "ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.joined, c.want);
}

TEST(MathHelpers, BehaveOnEdgeArguments) {
  using engine::Mathf;
  // The fraction is limited to the range 0 to 1, so values outside it give an end point instead of
  // going beyond.
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1), 0);
  EXPECT_FLOAT_EQ(Mathf::Sign(0), 1);
  EXPECT_FLOAT_EQ(Mathf::Sign(-3), -1);
  EXPECT_FLOAT_EQ(Mathf::Clamp(5, 10, 0), 10) << "reversed limits test the lower one first";
  EXPECT_FLOAT_EQ(Mathf::Clamp(-5, 10, 0), 10);
  EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
  // Equal limits leave a range of zero width, which a plain division could not handle; the answer
  // is 0.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 5), 0);
  engine::Vector3 v = engine::Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f);
  EXPECT_EQ(v, (engine::Vector3{1, 2, 3}));
  // The two directions are 90 degrees apart and the limit is 45 degrees, given in radians, so the
  // result lies halfway, with both parts equal to cos 45, about 0.7071.
  engine::Vector3 turned = engine::Vector3::RotateTowards({1, 0, 0}, {0, 0, 1}, Mathf::PI / 4, 0);
  EXPECT_NEAR(turned.x, 0.7071f, 1e-3);
  EXPECT_NEAR(turned.z, 0.7071f, 1e-3);
}

TEST(Rotations, EulerAnglesRoundTripAndRotateVectors) {
  using engine::Quaternion;
  using engine::Vector3;
  for (Vector3 e : {Vector3{0, 180, 0}, Vector3{30, 45, 60}, Vector3{0, 90, 0}, Vector3{350, 10, 0}}) {
    Vector3 back = Quaternion::Euler(e).eulerAngles();
    // Compares the rotations and not the angles, because different Euler triples can describe the
    // same rotation.
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), Quaternion::Euler(e)), 0.01f);
  }
  Vector3 f = Quaternion::Euler(0, 90, 0) * Vector3::forward();
  EXPECT_NEAR(f.x, 1, 1e-5);
  EXPECT_NEAR(f.z, 0, 1e-5);
  // The target is 90 degrees away but the step is limited to 30, so the turn stops a third of the
  // way.
  Quaternion toward = Quaternion::RotateTowards(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 30);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), toward), 30, 0.01);
}

TEST(Transforms, ComposeThroughParentsAndKeepWorldPoseWhenReparented) {
  TestWorld t;
  GameObject* parent = GameObject::Create("p");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 90, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("c", parent);
  child->transform().SetLocalPosition({0, 0, 1});
  engine::Vector3 p = child->transform().position();
  // The parent's scale turns the local offset of 1 into 2, and its rotation points z along x: 10 +
  // 2 = 12.
  EXPECT_NEAR(p.x, 12, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-4);
  // Detaching must rewrite the local values so that the child keeps its place and size in the
  // world.
  child->transform().SetParent(nullptr);
  p = child->transform().position();
  EXPECT_NEAR(p.x, 12, 1e-4);
  EXPECT_NEAR(child->transform().lossyScale().x, 2, 1e-4);
  child->transform().SetParent(&parent->transform());
  // Attaching again reverses the calculation: (12 - 10) / 2 brings back the local offset of 1.
  EXPECT_NEAR(child->transform().localPosition().z, 1, 1e-4);
  // The child is already below this parent, so accepting the request would make each an ancestor
  // of the other.
  parent->transform().SetParent(&child->transform());
  EXPECT_EQ(parent->transform().parent(), nullptr) << "a cycle is refused";
}

}  // namespace
