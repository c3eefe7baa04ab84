/*
 * Checks components that adjust a scene object's looks or animation: clip replacement, an animator
 * held back by a trigger zone, and costumes. Objects are put together between BeginBuild and
 * EndBuild, so their references and lists are filled in before the first frame is stepped. The
 * results are then read from the animator or the renderers. Several tests place an untouched
 * neighbour that shares a controller or material, to show that a change stays with its own object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "combat/arena.h"
#include "combat/units/animation_clip_overrides.h"
#include "combat/units/animation_switch.h"
#include "combat/units/animation_trigger.h"
#include "combat/units/costume_switch.h"
#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/figure_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace combat_test {
namespace {

using Clip = std::shared_ptr<const engine::AnimationClip>;

engine::AnimationClip Named(const char* name, bool loop = false) {
  engine::AnimationClip clip;
  clip.name = name;
  clip.length = 0.5f;
  clip.loop = loop;
  return clip;
}
// Each call makes a separate clip, and the tests compare these pointers, so two clips of the same
// name would still count as different.
Clip MakeClip(const char* name) { return std::make_shared<engine::AnimationClip>(Named(name)); }

engine::AnimatorStateDef State(const char* name, const char* clip) {
  engine::AnimatorStateDef s;
  s.name = name;
  s.clip = clip;
  return s;
}

// A controller whose default state "Attack" plays the clip "Punch"; "Idle" plays "Stand".
std::shared_ptr<const engine::AnimatorController> Fighter() {
  engine::AnimatorControllerDef def;
  def.clips = {Named("Punch"), Named("Stand", true)};
  // States refer to clips by name, so these names must match the clips above. No default is set
  // here; Attack is the default by coming first.
  def.states = {State("Attack", "Punch"), State("Idle", "Stand")};
  auto built = engine::AnimatorController::Build(def, "code");
  EXPECT_TRUE(built.errors.empty());
  return built.controller;
}

TEST(AnimationClipOverrides, EntriesAreReadAndWrittenByTheirFirstBaseClipOfThatName) {
  const Clip kick = MakeClip("Kick"), heavy = MakeClip("Heavy");
  AnimationClipOverrides list(3);
  // Punch appears twice on purpose: the first pair has no replacement and the later one does, so a
  // lookup that skipped empty entries would return kick.
  list.Fill({{"Punch", nullptr}, {"Stand", kick}, {"Punch", kick}});
  EXPECT_EQ(list["Stand"], kick);
  EXPECT_EQ(list["Punch"], nullptr) << "the first pair named Punch has no replacement";
  EXPECT_EQ(list["Run"], nullptr);
  list.Set("Punch", heavy);
  EXPECT_EQ(list.pairs()[0].clip, heavy);
  EXPECT_EQ(list.pairs()[2].clip, kick) << "only the first match is written";
  // A full copy of the pairs, so the later write cannot change what it is compared with.
  const auto before = list.pairs();
  list.Set("Run", heavy);
  ASSERT_EQ(list.pairs().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(list.pairs()[i].baseClip, before[i].baseClip);
    EXPECT_EQ(list.pairs()[i].clip, before[i].clip) << "a write under an unknown name changes nothing";
  }
}

TEST(AnimationSwitch, GivesOnlyItsOwnAnimatorTheReplacementClips) {
  testing_support::TestWorld t;
  const auto controller = Fighter();
  const Clip heavy = MakeClip("HeavyPunch");
  t.world().BeginBuild();
  engine::GameObject* switched = engine::GameObject::Create("Brute");
  auto* brute = switched->AddComponent<engine::Animator>(controller);
  auto* swap = switched->AddComponent<AnimationSwitch>();
  swap->animator = brute;
  // The second entry names a clip the controller does not have. It must add nothing, so the
  // override list below still has two entries.
  swap->animes = {{"Punch", heavy}, {"NoSuchClip", MakeClip("Other")}};
  auto* plain = engine::GameObject::Create("Thug")->AddComponent<engine::Animator>(controller);
  t.world().EndBuild();
  t.Step();
  EXPECT_EQ(brute->pose().clip, "HeavyPunch");
  EXPECT_EQ(plain->pose().clip, "Punch") << "the shared controller keeps its clips for other units";
  const auto overrides = brute->GetOverrides();
  // There is one entry for each clip of the controller, in its order: Punch with its replacement,
  // then Stand with none.
  ASSERT_EQ(overrides.size(), 2u);
  EXPECT_EQ(overrides[0].clip, heavy);
  EXPECT_EQ(overrides[1].clip, nullptr);
  EXPECT_EQ(swap->clipOverrides["Punch"], heavy);
}

TEST(AnimationTrigger, HoldsItsAnimatorUntilSomethingEntersTheZone) {
  Arena arena;
  arena.world().BeginBuild();
  auto* held = engine::GameObject::Create("Banner")->AddComponent<engine::Animator>(Fighter());
  engine::GameObject* zone = engine::GameObject::Create("Zone");
  zone->transform().SetPosition({0, 1, 0});
  auto* box = zone->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  box->size = {2, 2, 2};
  zone->AddComponent<AnimationTrigger>()->target = held;
  arena.world().EndBuild();
  // With nothing in the zone the animator has to stay off, which shows that the later change comes
  // from the crate.
  arena.Step(5);
  EXPECT_FALSE(held->enabled());
  engine::GameObject* crate = engine::GameObject::Create("Crate");
  // The zone reaches up to y = 2 and the crate's underside starts at 5.75, so it falls 3.75 before
  // touching. That keeps it clear of the zone at first and lets it arrive within the 1.5 seconds.
  crate->transform().SetPosition({0, 6, 0});
  crate->AddComponent<engine::Rigidbody>();
  crate->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
  arena.StepSeconds(1.5);
  EXPECT_TRUE(held->enabled());
}

// The pointers belong to the world's objects and may be used only while that TestWorld lives.
struct Dressed {
  engine::FigureRenderer* figure;
  engine::MeshRenderer* prop;
  engine::MeshRenderer* bystander;  // shares the prop's material
  CostumeSwitch* dresser;
};

Dressed MakeDressed(testing_support::TestWorld& t, std::vector<Costume> costumes) {
  t.world().BeginBuild();
  engine::GameObject* o = engine::GameObject::Create("Extras");
  Dressed d{};
  d.figure = engine::GameObject::Create("Figure", o)->AddComponent<engine::FigureRenderer>();
  d.prop = engine::GameObject::Create("Prop", o)->AddComponent<engine::MeshRenderer>();
  d.bystander = engine::GameObject::Create("Bystander", o)->AddComponent<engine::MeshRenderer>();
  // The bystander shares the material but is left out of the dresser's lists. If the costume were
  // painted straight onto the shared material, it would change colour too.
  d.bystander->sharedMaterial = d.prop->sharedMaterial;
  d.dresser = o->AddComponent<CostumeSwitch>();
  d.dresser->allrenderenders = {d.prop};
  d.dresser->allSkinnedMeshRenderers = {d.figure};
  d.dresser->allMaterials = std::move(costumes);
  t.world().EndBuild();
  // The costume is put on by the end of this frame, so callers can read the colours at once.
  t.Step();
  return d;
}

// With a single costume in the list the draw has only one possible result, so every colour can be
// checked exactly.
TEST(CostumeSwitch, DressesEveryFigureAndPropInTheOnlyCostume) {
  testing_support::TestWorld t;
  Costume red;
  red.skin = {0.5f, 0.4f, 0.3f, 1};
  red.shirt = {0.9f, 0.1f, 0.1f, 1};
  red.trousers = {0.1f, 0.1f, 0.1f, 1};
  red.shoes = {0.3f, 0.2f, 0.1f, 1};
  red.hair = {0.8f, 0.8f, 0.1f, 1};
  const engine::Color propBefore = engine::Color::white();
  Dressed d = MakeDressed(t, {red});
  EXPECT_EQ(d.figure->costume.skin, red.skin);
  EXPECT_EQ(d.figure->costume.shirt, red.shirt);
  EXPECT_EQ(d.figure->costume.trousers, red.trousers);
  EXPECT_EQ(d.figure->costume.shoes, red.shoes);
  EXPECT_EQ(d.figure->costume.hair, red.hair);
  EXPECT_EQ(d.prop->sharedMaterial->color, red.shirt);
  EXPECT_EQ(d.bystander->sharedMaterial->color, propBefore) << "a shared material is not repainted";
}

TEST(CostumeSwitch, DrawsEachCostumeOfTheListAndDressesAllRenderersAlike) {
  Costume blue, green;
  blue.shirt = {0.1f, 0.2f, 0.9f, 1};
  green.shirt = {0.1f, 0.8f, 0.2f, 1};
  std::set<float> drawn;  // the shirts' green component tells the costumes apart
  // Each seed gets its own world and draws once. The sixteen draws together must produce both
  // costumes, and within a draw figure and prop must agree. The green values are copied unchanged
  // from the costumes, so the set can be compared without a tolerance.
  for (uint64_t seed = 1; seed <= 16; ++seed) {
    testing_support::TestWorld t(seed);
    Dressed d = MakeDressed(t, {blue, green});
    EXPECT_EQ(d.figure->costume.shirt, d.prop->sharedMaterial->color);
    drawn.insert(d.figure->costume.shirt.g);
  }
  EXPECT_EQ(drawn, (std::set<float>{0.2f, 0.8f}));
}

}  // namespace
}  // namespace combat_test
