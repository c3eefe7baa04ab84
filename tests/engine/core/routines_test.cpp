/*
 * Checks coroutines owned by a component: how they start, what each kind of wait needs in order to
 * end, and what stops them. Runner supplies small routines that write to a journal around their
 * waits. A routine runs inside StartCoroutine up to its first wait, and later parts run as frames
 * are stepped. The returned handle tells whether it is still running. Deactivating or destroying
 * the object ends its routines, but disabling the component does not.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/world.h"
#include "support/test_world.h"

using engine::Component;
using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using testing::ElementsAre;
using testing_support::TestWorld;

namespace {

class Runner : public Component {
 public:
  std::vector<std::string> journal;
  int steps = 0;

  // Only Count can be started by name; the other routines are started from the Routine object they
  // return.
  static void RegisterMethods(engine::MethodTable& m) { m.AddRoutine("Count", &Runner::Count); }


  // Writes before it waits, so the first entry appears during the start and a count of n takes n
  // frames to finish.
  Routine Count(int times) {
    for (int i = 0; i < times; ++i) {
      journal.push_back("count " + std::to_string(i));
      co_await engine::NextFrame{};
    }
  }
  Routine WaitSeconds(float s) {
    journal.push_back("begin");
    co_await engine::WaitForSeconds{s};
    journal.push_back("end");
  }
  Routine WaitReal(float s) {
    co_await engine::WaitForSecondsRealtime{s};
    journal.push_back("end");
  }
  Routine WaitStep() {
    co_await engine::WaitForFixedUpdate{};
    journal.push_back("step");
  }
  Routine WaitEnd() {
    co_await engine::WaitForEndOfFrame{};
    journal.push_back("end of frame");
  }
  // The lambda copies the pointer, not the value, so the caller's bool must exist for as long as
  // the condition may be tested.
  Routine WaitFlag(bool* flag) {
    co_await engine::WaitUntil{[flag] { return *flag; }};
    journal.push_back("flag");
  }
  // Both branches end when the flag becomes true: WaitUntil tests it directly and WaitWhile tests
  // its opposite. The local and the lambdas share ownership, and the weak pointer lets a test see
  // when the last owner is gone.
  Routine WaitShared(bool nested) {
    auto flag = std::make_shared<bool>(false);
    shared = flag;
    auto raised = [flag] { return *flag; };
    auto lowered = [flag] { return !*flag; };
    if (nested) {
      co_await engine::WaitUntil{raised};
    } else {
      co_await engine::WaitWhile{lowered};
    }
    journal.push_back("shared");
  }
  std::weak_ptr<bool> shared;
  Routine Parent() {
    journal.push_back("parent begins");
    // Awaiting the handle of a started routine suspends this one until the inner routine has
    // ended.
    co_await StartCoroutine(Count(2));
    journal.push_back("parent ends");
  }
  Routine Thrower() {
    // Waiting first makes the exception arise while a frame is stepped, not inside StartCoroutine.
    co_await engine::NextFrame{};
    throw std::runtime_error("boom");
  }
  void FixedUpdate() override { ++steps; }
};

struct WaitCase {
  const char* name;
  std::function<Routine(Runner&)> make;
  float timeScale;
  int framesToFinish;  // -1: never within 60 frames
};

TEST(Routines, EachWaitKindEndsWhenItShouldAtTimeScaleOneAndZero) {
  bool never = false;
  // Time scale zero stops game seconds and physics steps but neither frames nor real seconds. At
  // 30 frames a second, 0.1 s takes three frames. A zero in the last column still runs one frame,
  // in which the routine must end.
  const WaitCase cases[] = {
      {"next frame", [](Runner& r) { return r.Count(1); }, 1, 1},
      {"next frame at scale 0", [](Runner& r) { return r.Count(1); }, 0, 1},
      {"zero seconds yields a frame", [](Runner& r) { return r.WaitSeconds(0); }, 1, 1},
      {"0.1 s at 30 fps", [](Runner& r) { return r.WaitSeconds(0.1f); }, 1, 3},
      {"game seconds at scale 0", [](Runner& r) { return r.WaitSeconds(0.1f); }, 0, -1},
      {"real seconds at scale 0", [](Runner& r) { return r.WaitReal(0.1f); }, 0, 3},
      {"physics step", [](Runner& r) { return r.WaitStep(); }, 1, 1},
      {"physics step at scale 0", [](Runner& r) { return r.WaitStep(); }, 0, -1},
      {"end of frame", [](Runner& r) { return r.WaitEnd(); }, 1, 0},
      {"condition never true", [&never](Runner& r) { return r.WaitFlag(&never); }, 1, -1},
  };
  for (const auto& c : cases) {
    TestWorld t;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    engine::Time::SetTimeScale(c.timeScale);
    RoutineHandle h = r->StartCoroutine(c.make(*r), c.name);
    ASSERT_TRUE(h) << c.name;
    int frames = 0;
    if (c.framesToFinish != 0) {
      // The limit of 60 frames keeps rows that are expected not to finish from looping forever.
      while (r->IsRoutineRunning(h) && frames < 60) {
        t.Step();
        ++frames;
      }
    } else {
      t.Step();
    }
    // Applies to rows that should finish; the two checks below add the exact frame count or
    // require that the wait is still going on.
    EXPECT_FALSE(c.framesToFinish >= 0 && r->IsRoutineRunning(h)) << c.name;
    if (c.framesToFinish > 0) {
      EXPECT_EQ(frames, c.framesToFinish) << c.name;
    }
    if (c.framesToFinish < 0) {
      EXPECT_TRUE(r->IsRoutineRunning(h)) << c.name;
    }
  }
}

TEST(Routines, RunSynchronouslyUpToTheirFirstWait) {
  TestWorld t;
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  r->StartCoroutine(r->Count(3));
  EXPECT_THAT(r->journal, ElementsAre("count 0"));
  // More frames than the three it needs, which also shows that nothing is written after the end.
  t.Step(5);
  EXPECT_THAT(r->journal, ElementsAre("count 0", "count 1", "count 2"));
}

TEST(Routines, ConditionWaitResumesOnTheFrameAfterItHolds) {
  TestWorld t;
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  bool flag = false;
  r->StartCoroutine(r->WaitFlag(&flag));
  t.Step(3);
  EXPECT_TRUE(r->journal.empty());
  // Changed between frames, so the very next one sees the condition hold and resumes the routine.
  flag = true;
  t.Step();
  EXPECT_THAT(r->journal, ElementsAre("flag"));
}

TEST(Routines, ConditionsMayOwnSharedStateInAnyScope) {
  for (bool nested : {true, false}) {
    TestWorld t;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->WaitShared(nested));
    t.Step(2);
    // The suspended routine must still own the flag. If it did not, lock() would give null and the
    // following line would dereference it.
    ASSERT_FALSE(r->shared.expired());
    *r->shared.lock() = true;
    t.Step();
    EXPECT_THAT(r->journal, ElementsAre("shared"));
    // One more frame is allowed for the finished routine to be released before ownership is
    // checked.
    t.Step();
    EXPECT_TRUE(r->shared.expired()) << "the condition's state is released once the wait ends";
  }
}

TEST(Routines, StartByNameWithArgumentAndStopByNameHandleOrAll) {
  TestWorld t;
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  // The 10 becomes the parameter of Count. One entry is written at the start and one in each of
  // the next two frames, so the journal holds three when it is stopped.
  r->StartCoroutine("Count", 10);
  t.Step(2);
  r->StopCoroutine("Count");
  t.Step(3);
  EXPECT_EQ(r->journal.size(), 3u);

  RoutineHandle a = r->StartCoroutine(r->WaitSeconds(5));
  RoutineHandle b = r->StartCoroutine(r->WaitSeconds(5));
  // Both handles come from the same routine method, yet stopping by handle must end just one of
  // them.
  r->StopCoroutine(a);
  EXPECT_FALSE(r->IsRoutineRunning(a));
  EXPECT_TRUE(r->IsRoutineRunning(b));
  r->StopAllCoroutines();
  EXPECT_FALSE(r->IsRoutineRunning(b));
  // An unknown name gives the empty handle.
  EXPECT_EQ(r->StartCoroutine("NoSuchRoutine"), RoutineHandle{});
}

TEST(Routines, StopWhenTheirObjectIsDeactivatedOrDestroyed) {
  TestWorld t;
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  RoutineHandle h = r->StartCoroutine(r->Count(100));
  r->gameObject().SetActive(false);
  // The routine ends within SetActive; no frame is needed.
  EXPECT_FALSE(r->IsRoutineRunning(h));
  EXPECT_FALSE(r->StartCoroutine(r->Count(1))) << "an inactive object starts no routine";
  r->gameObject().SetActive(true);
  // Activating the object again does not revive the old routine, so a new one is started for the
  // destruction part.
  h = r->StartCoroutine(r->Count(100));
  engine::Destroy(&r->gameObject());
  t.Step();
  EXPECT_EQ(t.world().routines().runningCount(), 0u);
}

TEST(Routines, DisablingTheComponentAloneKeepsThemRunning) {
  TestWorld t;
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  r->StartCoroutine(r->Count(3));
  r->SetEnabled(false);
  t.Step(3);
  EXPECT_EQ(r->journal.size(), 3u);
}

TEST(Routines, CanAwaitAnotherRoutine) {
  TestWorld t;
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  r->StartCoroutine(r->Parent());
  t.Step(4);
  // The inner routine writes its first entry while the parent is still starting. The parent
  // continues only after both counts are done.
  EXPECT_THAT(r->journal, ElementsAre("parent begins", "count 0", "count 1", "parent ends"));
}

TEST(Routines, AnErrorEndsTheRoutineWithALogLine) {
  TestWorld t;
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  // The name given here is the one that appears in the log line for the error.
  RoutineHandle h = r->StartCoroutine(r->Thrower(), "Thrower");
  t.Step(2);
  EXPECT_FALSE(r->IsRoutineRunning(h));
  EXPECT_TRUE(t.log().Contains("'Thrower' ended with an error: boom"));
}

}  // namespace
