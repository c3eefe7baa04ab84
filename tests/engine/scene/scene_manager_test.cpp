/*
 * Exercises scene loading, stacking, activation and unloading through SceneManager. The fixture
 * registers builder functions under scene names, so loading a scene here runs a lambda that
 * creates a few objects. The tests then compare the list of loaded scenes and the objects that can
 * be found in the world. The scene list is read straight after a call, while the disappearance of
 * old objects is checked after a Step, so a test that looks for a removed object has to step the
 * world first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "support/test_world.h"

using engine::Component;
using engine::GameObject;
using engine::Handle;
using engine::LoadSceneMode;
using engine::SceneManager;
using testing::ElementsAre;
using testing_support::TestWorld;

namespace {

// A persistent service in the way the game writes them: the first one wins, later ones destroy themselves.
class Service : public Component {
 public:
  static inline Handle<Service> instance;  // reads empty in every new world
  int id = 0;
  void Awake() override {
    // An empty handle lets this service take the place; a handle to another one makes it give way.
    // The early return keeps the loser from overwriting the handle or being marked to survive
    // loads.
    if (instance && instance.Get() != this) {
      engine::Destroy(&gameObject());
      return;
    }
    instance = Handle<Service>(this);
    SceneManager::DontDestroyOnLoad(gameObject());
  }
};

class Marker : public Component {
 public:
  bool awoken = false;
  void Awake() override { awoken = true; }
};

class ScenesTest : public testing::Test {
 protected:
  void SetUp() override {
    auto& m = SceneManager::Get();
    // The lambda copies the pointer and not the text, which works because the names are string
    // literals and outlive every load. For "BG" the builder makes an object named "BGRoot", tagged
    // "BG", with a Marker on it.
    for (const char* name : {"BG", "MainMenu", "Level_1_1"})
      m.RegisterBuilder(name, [name] {
        GameObject* root = GameObject::Create(std::string(name) + "Root");
        root->tag = name;
        root->AddComponent<Marker>();
      });
    m.RegisterBuilder("Boot", [] { GameObject::Create("service")->AddComponent<Service>(); });
  }
  std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (const auto& s : SceneManager::LoadedScenes()) names.push_back(s.name);
    return names;
  }
  // As a member it exists before SetUp registers the builders, and GoogleTest makes a new one for
  // each test.
  TestWorld t;
};

TEST_F(ScenesTest, SingleLoadReplacesAllScenesAndAdditiveAddsOnTop) {
  SceneManager::LoadScene("BG");
  SceneManager::LoadScene("MainMenu", LoadSceneMode::Additive);
  EXPECT_THAT(LoadedNames(), ElementsAre("BG", "MainMenu"));
  EXPECT_EQ(SceneManager::GetActiveScene().name, "BG") << "a scene added on top does not become active";
  t.Step();
  SceneManager::LoadScene("Level_1_1");
  EXPECT_THAT(LoadedNames(), ElementsAre("Level_1_1"));
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Level_1_1");
  // The old root is looked up after this Step, so the test does not demand that it vanish inside
  // LoadScene.
  t.Step();
  EXPECT_EQ(GameObject::Find("BGRoot"), nullptr);
  EXPECT_NE(GameObject::Find("Level_1_1Root"), nullptr);
}

TEST_F(ScenesTest, BuildersRunInABatchSoAwakeSeesTheFinishedScene) {
  SceneManager::LoadScene("BG");
  // No Step comes between the load and this lookup, so Awake must have run by the time LoadScene
  // returns.
  auto* marker = t.world().FindObjectOfType<Marker>();
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->awoken);
}

TEST_F(ScenesTest, BackgroundLoadClimbsOverFramesAndWaitsForActivation) {
  // Three frames up to 0.9 make 0.3 a frame, the value expected after the first Step. Six Steps
  // run past the end of the climb, so the last sample shows progress held at 0.9 while activation
  // is refused.
  SceneManager::Get().SetLoadFrames(3);
  auto op = SceneManager::LoadSceneAsync("Level_1_1");
  op->allowSceneActivation = false;
  std::vector<float> progress;
  for (int i = 0; i < 6; ++i) {
    t.Step();
    progress.push_back(op->progress);
  }
  EXPECT_NEAR(progress[0], 0.3f, 1e-4);
  EXPECT_FLOAT_EQ(progress[5], 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(GameObject::Find("Level_1_1Root"), nullptr);
  op->allowSceneActivation = true;
  t.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_NE(GameObject::Find("Level_1_1Root"), nullptr);
}

TEST_F(ScenesTest, BackgroundLoadOnTopKeepsTheSceneBelow) {
  SceneManager::LoadScene("BG");
  auto op = SceneManager::LoadSceneAsync("MainMenu", LoadSceneMode::Additive);
  // No load length is set in this test, so five Steps have to cover the default one.
  t.Step(5);
  EXPECT_TRUE(op->isDone);
  EXPECT_THAT(LoadedNames(), ElementsAre("BG", "MainMenu"));
}

TEST_F(ScenesTest, UnknownSceneIsReportedAndChangesNothing) {
  SceneManager::LoadScene("BG");
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  // Even for an unknown name the operation can be dereferenced; the error is in its failed flag.
  // The count of two below is one message from LoadScene and one from this call.
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  EXPECT_TRUE(op->failed);
  EXPECT_THAT(LoadedNames(), ElementsAre("BG"));
  EXPECT_EQ(t.log().Count("scene 'Nowhere' is not registered"), 2);
}

TEST_F(ScenesTest, UnloadByNameOrByHeldObjectAndTwiceIsHarmless) {
  SceneManager::LoadScene("BG");
  SceneManager::LoadScene("MainMenu", LoadSceneMode::Additive);
  EXPECT_TRUE(SceneManager::UnloadScene("MainMenu"));
  EXPECT_FALSE(SceneManager::UnloadScene("MainMenu"));
  t.Step();
  EXPECT_EQ(GameObject::Find("MainMenuRoot"), nullptr);
  GameObject* bgRoot = GameObject::Find("BGRoot");
  ASSERT_NE(bgRoot, nullptr);
  EXPECT_TRUE(SceneManager::UnloadScene(*bgRoot));
  // Handed the same object again before the next Step, the call must notice that the scene is
  // already gone and return false.
  EXPECT_FALSE(SceneManager::UnloadScene(*bgRoot));
  t.Step();
  EXPECT_TRUE(LoadedNames().empty());
}

TEST_F(ScenesTest, PersistentObjectsSurviveLoadsAndTheFirstOneWins) {
  SceneManager::LoadScene("Boot");
  Handle<Service> first = Service::instance;
  ASSERT_TRUE(first);
  SceneManager::LoadScene("BG");
  // Running Boot again creates a second Service. Its Awake finds the first in the handle and
  // destroys its own object; the Step lets that take effect before the count.
  SceneManager::LoadScene("Boot", LoadSceneMode::Additive);
  t.Step();
  EXPECT_EQ(t.world().FindObjectsOfType<Service>().size(), 1u);
  EXPECT_EQ(Service::instance.Get(), first.Get());
  SceneManager::LoadScene("Level_1_1");
  t.Step();
  EXPECT_TRUE(first);
}

TEST_F(ScenesTest, FindByTypeAndTagSpansLoadedScenes) {
  SceneManager::LoadScene("BG");
  SceneManager::LoadScene("MainMenu", LoadSceneMode::Additive);
  EXPECT_EQ(t.world().FindObjectsOfType<Marker>().size(), 2u);
  ASSERT_NE(GameObject::FindWithTag("MainMenu"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("MainMenu")->name, "MainMenuRoot");
  // BG became active when it was loaded alone, so without this switch the object created below
  // would not be expected in MainMenu.
  EXPECT_TRUE(SceneManager::SetActiveScene("MainMenu"));
  EXPECT_EQ(GameObject::Create("made at run time")->scene(), SceneManager::GetSceneByName("MainMenu").id);
}

}  // namespace
