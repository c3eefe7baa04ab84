/*
 * Checks the two registries that game code fetches things from by name: templates, whose builder
 * runs to make a new object tree, and assets, which are shared values looked up by name and type.
 * Both give a null pointer when nothing matches.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/scene/assets.h"
#include "engine/scene/templates.h"
#include "support/test_world.h"

using engine::GameObject;
using engine::Templates;
using engine::Vector3;
using testing_support::TestWorld;

namespace {

struct Settings {
  // Differs from the registered 60, so a default-made Settings cannot pass for the stored one.
  int fps = 30;
};

class Fuse : public engine::Component {
 public:
  float seconds = 0;
  // Starts at -1 to tell an Awake that never ran from one that ran too early and saw 0.
  float seenInAwake = -1;
  void Awake() override { seenInAwake = seconds; }
};

TEST(Templates, InstancesKeepTheTemplateNameAndArePlaced) {
  TestWorld t;
  Templates::Get().Register("Enemies/Thug", [] {
    GameObject* root = GameObject::Create("Enemies/Thug");
    GameObject::Create("Spawn", root)->transform().SetLocalPosition({0, 1, 0});
    root->AddComponent<Fuse>()->seconds = 3;
    return root;
  });
  GameObject* parent = GameObject::Create("wave");
  parent->transform().SetPosition({100, 0, 0});
  // The position is in world space: under a parent at x = 100 the instance must still stand at x =
  // 5, not 105.
  GameObject* thug = Templates::Instantiate("Enemies/Thug", {5, 0, 2}, engine::Quaternion::Euler(0, 180, 0), parent);
  ASSERT_NE(thug, nullptr);
  EXPECT_EQ(thug->name, "Enemies/Thug(Clone)");
  EXPECT_EQ(thug->transform().parent(), &parent->transform());
  Vector3 p = thug->transform().position();
  EXPECT_NEAR(p.x, 5, 1e-4);
  EXPECT_NEAR(p.z, 2, 1e-4);
  // A half turn about the vertical axis leaves the child's height of 1 as it was.
  EXPECT_NEAR(thug->transform().Find("Spawn")->position().y, 1, 1e-4);
  EXPECT_FLOAT_EQ(thug->GetComponent<Fuse>()->seenInAwake, 3) << "Awake runs after the builder set the fields";
}

TEST(Templates, MissingTemplateIsLoggedAndGivesNothing) {
  TestWorld t;
  EXPECT_EQ(Templates::Instantiate("PickupRocket"), nullptr);
  EXPECT_FALSE(Templates::Exists("PickupRocket"));
  EXPECT_TRUE(t.log().Contains("template 'PickupRocket' does not exist"));
}

TEST(Assets, AreFoundByNameAndType) {
  TestWorld t;
  engine::Assets::Register<Settings>("GameSettings", std::make_shared<Settings>(Settings{60}));
  ASSERT_NE(engine::Assets::Load<Settings>("GameSettings"), nullptr);
  EXPECT_EQ(engine::Assets::Load<Settings>("GameSettings")->fps, 60);
  EXPECT_EQ(engine::Assets::Load<Settings>("Other"), nullptr);
  // The name exists, but under Settings, so asking for another type must miss.
  EXPECT_EQ(engine::Assets::Load<int>("GameSettings"), nullptr);
}

}  // namespace
