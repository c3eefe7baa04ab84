/*
 * Pins down when the engine calls a component's entry points and when objects, components and
 * handles cease to exist. Recorders write lines such as "a.Awake" into a shared journal, which the
 * tests clear between phases so that each comparison covers one phase. Frames are driven by hand
 * with a chosen length, so the number of physics steps is known in advance. Later tests cover
 * handles to dead or reused objects, lookup through the hierarchy and focus changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "support/recorder.h"
#include "support/test_world.h"

using engine::Component;
using engine::GameObject;
using engine::Handle;
using testing::ElementsAre;
using testing_support::Recorder;
using testing_support::TestWorld;

namespace {

// Counts frames and physics steps separately, as one frame may hold none, one or several steps.
class Counter : public Component {
 public:
  int updates = 0, fixedSteps = 0;
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedSteps; }
};

// Adds a recorder to a new object from inside Update, once.
class Spawner : public Component {
 public:
  // Must be set before the first frame, because Update hands it on to the new recorder.
  std::vector<std::string>* journal = nullptr;
  bool spawned = false;
  void Update() override {
    // Without this guard another "late" object would be made on the next frame and its lines would
    // mix into the journal.
    if (spawned) return;
    spawned = true;
    GameObject::Create("late")->AddComponent<Recorder>(journal, "late");
  }
};

TEST(Lifecycle, FirstFrameRunsEntryPointsInDocumentedOrder) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still records
  TestWorld t;
  GameObject::Create("a")->AddComponent<Recorder>(&journal, "a");
  // Both calls happen inside AddComponent, before any frame has run.
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
  journal.clear();
  // A frame of 0.02 s holds exactly one physics step, so FixedUpdate appears once. Tests that use
  // 0.001 s frames do so without seeing a physics step.
  t.Step(1, 0.02f);
  EXPECT_THAT(journal, ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST(Lifecycle, BuildBatchDelaysAwakeUntilItEnds) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still records
  TestWorld t;
  t.world().BeginBuild();
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Recorder>(&journal, "a");
  GameObject::Create("b", a)->AddComponent<Recorder>(&journal, "b");
  EXPECT_TRUE(journal.empty());
  t.world().EndBuild();
  // Objects wake one after another, parent first: "a" is already enabled when "b" gets its Awake.
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
}

TEST(Lifecycle, ComponentCreatedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still records
  TestWorld t;
  auto* spawner = GameObject::Create("spawner")->AddComponent<Spawner>();
  spawner->journal = &journal;
  t.Step(1, 0.001f);
  // The new component wakes at once but gets neither Start nor LateUpdate in the frame that
  // created it.
  EXPECT_THAT(journal, ElementsAre("late.Awake", "late.OnEnable"));
  journal.clear();
  t.Step(1, 0.001f);
  EXPECT_THAT(journal, ElementsAre("late.Start", "late.Update", "late.LateUpdate"));
}

TEST(Lifecycle, PhysicsStepsFollowGameTimeAtFixedRate) {
  struct Case {
    float dt;
    float scale;
    int frames;
    int expectedSteps;
  };
  // Steps equal scaled time divided by 0.02 s. Four frames of 0.05 s make 0.2 s and so 10 steps;
  // ten frames of 0.01 s make 0.1 s and so 5; 0.04 s at scale 0.5 gives one step a frame.
  for (Case c : {Case{0.02f, 1, 10, 10}, Case{0.05f, 1, 4, 10}, Case{0.01f, 1, 10, 5}, Case{0.05f, 0, 10, 0},
                 Case{0.04f, 0.5f, 10, 10}}) {
    TestWorld t;
    auto* counter = GameObject::Create("c")->AddComponent<Counter>();
    engine::Time::SetTimeScale(c.scale);
    t.Step(c.frames, c.dt);
    EXPECT_EQ(counter->fixedSteps, c.expectedSteps) << "dt " << c.dt << " scale " << c.scale;
    // Update follows frames, not game time, so it still runs at scale zero.
    EXPECT_EQ(counter->updates, c.frames);
  }
}

TEST(Lifecycle, DeactivationDisablesComponentsAndChildrenAndReactivationDoesNotRestart) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still records
  TestWorld t;
  GameObject* parent = GameObject::Create("p");
  parent->AddComponent<Recorder>(&journal, "p");
  GameObject* child = GameObject::Create("c", parent);
  child->AddComponent<Recorder>(&journal, "c");
  t.Step(1, 0.001f);
  journal.clear();
  parent->SetActive(false);
  // The child keeps its own active flag; its state in the hierarchy also depends on the parent.
  // That is why it comes back by itself when the parent does.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_THAT(journal, ElementsAre("p.OnDisable", "c.OnDisable"));
  journal.clear();
  t.Step(1, 0.001f);
  EXPECT_TRUE(journal.empty());
  parent->SetActive(true);
  t.Step(1, 0.001f);
  // Each entry point runs for both components before the next one begins. Awake and Start are
  // absent because they already ran before the deactivation.
  EXPECT_THAT(journal, ElementsAre("p.OnEnable", "c.OnEnable", "p.Update", "c.Update", "p.LateUpdate",
                                   "c.LateUpdate"));
}

TEST(Lifecycle, ComponentOnInactiveObjectWakesOnFirstActivation) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still records
  TestWorld t;
  GameObject* o = GameObject::Create("o");
  // Must come before AddComponent, which would otherwise run Awake immediately.
  o->SetActive(false);
  o->AddComponent<Recorder>(&journal, "o");
  t.Step(2, 0.001f);
  EXPECT_TRUE(journal.empty());
  o->SetActive(true);
  // No frame is stepped here: the waking happens inside SetActive.
  EXPECT_THAT(journal, ElementsAre("o.Awake", "o.OnEnable"));
}

TEST(Lifecycle, DisabledComponentSkipsStartUntilEnabled) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still records
  TestWorld t;
  auto* r = GameObject::Create("o")->AddComponent<Recorder>(&journal, "o");
  // The component has already woken inside AddComponent, so this adds an OnDisable. Start is still
  // owed and runs in the first frame after it is enabled again.
  r->SetEnabled(false);
  t.Step(1, 0.001f);
  EXPECT_THAT(journal, ElementsAre("o.Awake", "o.OnEnable", "o.OnDisable"));
  journal.clear();
  r->SetEnabled(true);
  t.Step(1, 0.001f);
  EXPECT_THAT(journal, ElementsAre("o.OnEnable", "o.Start", "o.Update", "o.LateUpdate"));
}

TEST(Destruction, IsDeferredToFrameEndAndEmptiesHandles) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still records
  TestWorld t;
  GameObject* parent = GameObject::Create("p");
  parent->AddComponent<Recorder>(&journal, "p");
  GameObject* child = GameObject::Create("c", parent);
  // Handles are taken because the raw pointers must not be used once the frame has destroyed both
  // objects.
  Handle<Recorder> childRecorder(child->AddComponent<Recorder>(&journal, "c"));
  Handle<GameObject> parentHandle(parent);
  t.Step(1, 0.001f);
  journal.clear();

  // This only marks the object. It can still be dereferenced below, and no callback runs until the
  // frame ends.
  engine::Destroy(parent);
  EXPECT_TRUE(parentHandle);
  EXPECT_TRUE(parent->destroyPending());
  EXPECT_EQ(GameObject::Find("p"), nullptr) << "a dying object is no longer found";
  EXPECT_TRUE(journal.empty());
  t.Step(1, 0.001f);
  // Each object finishes its OnDisable and OnDestroy pair before the next one starts, parent
  // before child.
  EXPECT_THAT(journal, ElementsAre("p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"));
  EXPECT_FALSE(parentHandle);
  EXPECT_FALSE(childRecorder);
  EXPECT_TRUE(t.world().Objects().empty());
}

TEST(Destruction, OfOneComponentKeepsTheObject) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still records
  TestWorld t;
  GameObject* o = GameObject::Create("o");
  auto* r = o->AddComponent<Recorder>(&journal, "o");
  auto* counter = o->AddComponent<Counter>();
  t.Step(1, 0.001f);
  engine::Destroy(r);
  // The lookup skips the dying component at once, whereas the object's component list is checked
  // only after the next frame has removed it.
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  t.Step(1, 0.001f);
  EXPECT_EQ(o->components().size(), 1u);
  EXPECT_EQ(counter->updates, 2);
}

TEST(Destruction, AfterDelayCountsGameTime) {
  TestWorld t;
  Handle<GameObject> o(GameObject::Create("o"));
  engine::Destroy(o.Get(), 1.0f);
  // Reaches 0.9 s of the 1.0 s delay. The 5 s at scale zero add nothing, and the final 0.2 s bring
  // game time to about 1.1 s.
  t.StepSeconds(0.9);
  EXPECT_TRUE(o);
  engine::Time::SetTimeScale(0);
  t.StepSeconds(5);
  EXPECT_TRUE(o);
  engine::Time::SetTimeScale(1);
  t.StepSeconds(0.2);
  EXPECT_FALSE(o);
}

TEST(Handles, ReadEmptyInANewWorldAndAfterSlotReuse) {
  // Declared outside the inner block so that it outlives the world its object belonged to.
  Handle<GameObject> fromOldWorld;
  {
    TestWorld t;
    fromOldWorld = GameObject::Create("old");
    EXPECT_TRUE(fromOldWorld);
  }
  TestWorld t;
  GameObject::Create("new");
  EXPECT_FALSE(fromOldWorld);

  Handle<GameObject> first(GameObject::Create("first"));
  engine::Destroy(first.Get());
  // Carries out the pending destruction now, without running a frame, so the slot is free for the
  // next object.
  t.world().FlushDestroyed();
  GameObject* reuse = GameObject::Create("reuse");
  // The emptied handle still holds its old id. Since the index matches the new object's, an index
  // alone cannot tell a live handle from a stale one.
  EXPECT_EQ(reuse->id().index, first.id().index) << "the slot is reused";
  EXPECT_FALSE(first) << "but the old handle stays empty";
}

TEST(Handles, NameAComponentByAnInterfaceItImplements) {
  struct Target {
    virtual ~Target() = default;
    virtual int Value() const = 0;
  };
  // Target is the second base, so its address normally differs from that of the Component part. A
  // handle by interface has to give back the adjusted pointer.
  struct Seven : Component, Target {
    int Value() const override { return 7; }
  };
  TestWorld t;
  GameObject* holder = GameObject::Create("holder");
  Handle<Target> target(holder->AddComponent<Seven>());
  Handle<Target> fromComponent = Handle<Seven>(holder->GetComponent<Seven>());
  // Ends the test here if the handle is empty, as the next line dereferences it.
  ASSERT_TRUE(target);
  EXPECT_EQ(target->Value(), 7);
  EXPECT_EQ(fromComponent.Get(), target.Get());
  // Implements the interface but is no Component and lives on the stack, so the world has no entry
  // for it.
  struct Stranger : Target {
    int Value() const override { return 0; }
  } notInTheWorld;
  EXPECT_FALSE(Handle<Target>(&notInTheWorld)) << "only what the world owns has a handle";
  engine::Destroy(holder);
  t.world().FlushDestroyed();
  EXPECT_FALSE(target);
}

TEST(Lookup, FindsComponentsByTypeInterfaceParentsAndChildren) {
  struct IDamagable {
    virtual ~IDamagable() = default;
    virtual void Hit(int) = 0;
  };
  struct Dummy : Component, IDamagable {
    int taken = 0;
    void Hit(int d) override { taken += d; }
  };
  TestWorld t;
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", root);
  GameObject* leaf = GameObject::Create("leaf", mid);
  auto* dummy = leaf->AddComponent<Dummy>();
  auto* counter = root->AddComponent<Counter>();
  EXPECT_EQ(root->GetComponentInChildren<IDamagable>(), dummy);
  EXPECT_EQ(leaf->GetComponentInParent<Counter>(), counter);
  EXPECT_EQ(t.world().FindObjectOfType<IDamagable>(), dummy);
  // The leaf becomes inactive through its parent, while the root, where the searches start, stays
  // active.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<IDamagable>(), nullptr);
  // The argument extends the search to inactive objects.
  EXPECT_EQ(root->GetComponentInChildren<IDamagable>(true), dummy);
  EXPECT_EQ(t.world().FindObjectOfType<IDamagable>(), nullptr);
  // Looking up a child by name through the transform still finds it although it is inactive,
  // unlike GameObject::Find.
  EXPECT_EQ(root->transform().Find("mid"), &mid->transform());
}

TEST(Focus, ReachesEnabledComponentsOfActiveObjects) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still records
  TestWorld t;
  GameObject::Create("a")->AddComponent<Recorder>(&journal, "a");
  GameObject* b = GameObject::Create("b");
  b->AddComponent<Recorder>(&journal, "b");
  b->SetActive(false);
  // Drops the lines from waking both recorders and from disabling "b", leaving just the focus
  // calls to compare.
  journal.clear();
  t.world().SetFocus(false);
  t.world().SetFocus(true);
  EXPECT_THAT(journal, ElementsAre("a.FocusLost", "a.Focus"));
}

}  // namespace
