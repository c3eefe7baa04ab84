/*
 * Checks how the world looks up components by type and objects by tag or name. The tests build
 * small hierarchies, change what is active, enabled or destroyed, and compare the labels or names
 * found, in order, with the expected list. Results follow object creation, and a destruction
 * request hides its target from the next search even though the removal itself waits for the
 * frame's end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "support/test_world.h"

using engine::Component;
using engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::TestWorld;

namespace {

// Does not derive from Component, so searching for it tests lookup by an interface that the
// engine's base class knows nothing about.
struct Tagged {
  virtual ~Tagged() = default;
  virtual std::string label() const = 0;
};

// A component found by its class and by the interface it implements.
class Marker : public Component, public Tagged {
 public:
  std::string label() const override { return gameObject().name; }
};

// Never added to an object, so a search for it must come back empty.
class Other : public Component {};

// T must offer label(), which both Marker and Tagged do. Other has none, so searches for it call
// the world directly.
template <class T>
std::vector<std::string> Found(TestWorld& t) {
  std::vector<std::string> labels;
  for (T* found : t.world().FindObjectsOfType<T>()) labels.push_back(found->label());
  return labels;
}

TEST(FindByType, ListsByObjectCreationThenComponentOrderWhetherSoughtBeforeOrAfter) {
  TestWorld t;
  GameObject* first = GameObject::Create("first");
  GameObject* second = GameObject::Create("second");
  second->AddComponent<Marker>();
  // This search runs before the remaining markers exist. Those added later must still appear in
  // the next search, and in their proper place rather than at the end.
  EXPECT_THAT(Found<Marker>(t), ElementsAre("second")) << "sought after the objects were made";
  EXPECT_THAT(Found<Tagged>(t), ElementsAre("second"));
  first->AddComponent<Marker>();
  GameObject::Create("third")->AddComponent<Marker>();
  // A second Marker on the same object gives a second entry right beside the first, although
  // "third" received its marker earlier.
  second->AddComponent<Marker>();
  EXPECT_THAT(Found<Marker>(t), ElementsAre("first", "second", "second", "third"));
  EXPECT_THAT(Found<Tagged>(t), ElementsAre("first", "second", "second", "third"));
  EXPECT_EQ(t.world().FindObjectOfType<Tagged>(), first->GetComponent<Tagged>());
  EXPECT_EQ(t.world().FindObjectOfType<Other>(), nullptr);
}

TEST(FindByType, SkipsInactiveAndDestroyedButKeepsDisabledComponents) {
  TestWorld t;
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent);
  child->AddComponent<Marker>();
  auto* disabled = GameObject::Create("disabled")->AddComponent<Marker>();
  auto* doomed = GameObject::Create("doomed")->AddComponent<Marker>();
  GameObject* leaving = GameObject::Create("leaving");
  leaving->AddComponent<Marker>();
  EXPECT_THAT(Found<Marker>(t), ElementsAre("child", "disabled", "doomed", "leaving"));

  disabled->SetEnabled(false);
  // The child's own state is untouched; it drops out because its parent is inactive. The disabled
  // component stays listed, since its object is still active.
  parent->SetActive(false);
  // One request names a component and the next a whole object; both must hide the marker at once.
  t.world().Destroy(doomed);
  t.world().Destroy(leaving);
  EXPECT_THAT(Found<Marker>(t), ElementsAre("disabled")) << "destroyed ones go at once, before the frame ends";
  // The frame carries out the pending destruction, which must not change what was already being
  // reported.
  t.Step();
  EXPECT_THAT(Found<Marker>(t), ElementsAre("disabled"));
  parent->SetActive(true);
  EXPECT_THAT(Found<Marker>(t), ElementsAre("child", "disabled"));
  // Created after others were removed, so it may take a freed slot, yet it must still be listed
  // last.
  GameObject* again = GameObject::Create("again");
  again->AddComponent<Marker>();
  EXPECT_THAT(Found<Marker>(t), ElementsAre("child", "disabled", "again"));
  EXPECT_THAT(t.world().FindObjectsOfType<Other>(), IsEmpty());
}

std::vector<std::string> NamesOf(const std::vector<GameObject*>& objects) {
  std::vector<std::string> names;
  for (const GameObject* o : objects) names.push_back(o->name);
  return names;
}

TEST(FindByTagOrName, GivesActiveObjectsInCreationOrderAndSkipsDestroyedOnesAtOnce) {
  TestWorld t;
  GameObject* hidden = GameObject::Create("hidden");
  for (const char* name : {"first", "inside", "doomed", "last"}) {
    // The std::string makes this a comparison of text instead of pointers. Only "inside" gets a
    // parent, so hiding that parent affects it alone.
    GameObject* o = GameObject::Create(name, std::string(name) == "inside" ? hidden : nullptr);
    o->tag = "Enemy";
  }
  GameObject::Create("untagged");
  hidden->SetActive(false);
  EXPECT_THAT(NamesOf(GameObject::FindGameObjectsWithTag("Enemy")), ElementsAre("first", "doomed", "last"));
  EXPECT_EQ(GameObject::FindWithTag("Enemy")->name, "first");
  EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
  EXPECT_EQ(GameObject::Find("inside"), nullptr) << "inactive objects are not found";

  // Find can return null, so both objects must still be active and not yet marked when they are
  // looked up here.
  t.world().Destroy(GameObject::Find("first"));
  t.world().Destroy(GameObject::Find("doomed"));
  EXPECT_EQ(GameObject::FindWithTag("Enemy")->name, "last") << "destroyed ones go before the frame ends";
  EXPECT_THAT(NamesOf(GameObject::FindGameObjectsWithTag("Enemy")), ElementsAre("last"));
  EXPECT_EQ(GameObject::Find("doomed"), nullptr);
  hidden->SetActive(true);
  // "inside" returns to its place by creation, ahead of "last", though it became active again
  // later.
  EXPECT_THAT(NamesOf(GameObject::FindGameObjectsWithTag("Enemy")), ElementsAre("inside", "last"));
}

}  // namespace
