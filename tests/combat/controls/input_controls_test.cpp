/*
 * Feeds pointer events at computed screen pixels into the on-screen joystick and checks what comes
 * out: the knob's offset, the two virtual axes, the direction events of InputManager and, in the
 * end, a hero that walks. The remaining cases resize the screen and check where the turbo buttons
 * and the trackpad land. Axes and direction events are reached through static members, so the
 * effect of a press is read back without asking the joystick.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/arena.h"
#include "combat/controls/input_manager.h"
#include "combat/controls/trackpad_area.h"
#include "combat/controls/turbo_buttons_pos.h"
#include "combat/controls/ui_joystick.h"
#include "engine/core/screen.h"
#include "engine/input/virtual_axes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"

namespace combat_test {
namespace {

using engine::PointerPhase;
using engine::Vector2;

// A joystick of radius 40 whose centre sits at screen pixel (200, 520) on a one-pixel-per-unit canvas.
struct JoystickRig {
  // A world must exist before this runs, as the UI system is installed into the current one; the
  // tests therefore declare their TestWorld or Arena first. The pointers kept here own nothing.
  JoystickRig() {
    ui = &engine::UiSystem::Install(engine::World::Current());
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    auto* c = canvas->AddComponent<engine::Canvas>();
    c->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
    engine::GameObject* region = engine::GameObject::Create("Joystick", canvas);
    auto* rect = region->AddComponent<engine::RectTransform>();
    // Anchored to the bottom left corner with y up, while At() gives pixels with y down: on a
    // screen 720 high, a centre 200 above the bottom is pixel row 720 - 200 = 520.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->anchoredPosition = {200, 200};
    rect->sizeDelta = {200, 200};
    region->AddComponent<engine::UiImage>();
    engine::GameObject* knob = engine::GameObject::Create("Knob", region);
    knob->AddComponent<engine::RectTransform>()->sizeDelta = {60, 60};
    knob->AddComponent<engine::UiImage>();
    joystick = region->AddComponent<UIJoystick>();
    joystick->handle = knob->GetComponent<engine::RectTransform>();
  }
  // Screen pixels (y down) of a point `offset` canvas units from the centre (y up).
  static Vector2 At(Vector2 offset) { return {200 + offset.x, 520 - offset.y}; }
  void Pointer(PointerPhase phase, Vector2 offset) { ui->HandlePointer({0, phase, At(offset)}); }
  static Vector2 Axes() {
    return {engine::VirtualAxes::Get("Horizontal"), engine::VirtualAxes::Get("Vertical")};
  }

  engine::UiSystem* ui = nullptr;
  UIJoystick* joystick = nullptr;
};

// The axes are the clamped offset divided by the radius of 40, except in the dead zone, where they
// stay 0 though the knob still follows the press. {-60, 80} is 100 long, so its direction (-0.6,
// 0.8) gives the axes, and 40 times that puts the knob at (-24, 32).
struct PressCase {
  Vector2 press;  // canvas units from the centre
  Vector2 axes;
  Vector2 knob;
};
class JoystickPressTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(JoystickPressTest, APressMovesTheKnobAndSetsTheAxesWithADeadZoneAndAClampAtTheRadius) {
  const PressCase c = GetParam();
  testing_support::TestWorld t;
  JoystickRig rig;
  t.Step();
  rig.Pointer(PointerPhase::Down, c.press);
  EXPECT_NEAR(rig.Axes().x, c.axes.x, 1e-4f);
  EXPECT_NEAR(rig.Axes().y, c.axes.y, 1e-4f);
  EXPECT_NEAR(rig.joystick->Offset().x, c.knob.x, 1e-3f);
  EXPECT_NEAR(rig.joystick->Offset().y, c.knob.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Presses, JoystickPressTest,
                         ::testing::Values(PressCase{{3, 0}, {0, 0}, {3, 0}},       // inside the dead zone
                                           PressCase{{20, 0}, {0.5f, 0}, {20, 0}},  // half way right
                                           PressCase{{0, -30}, {0, -0.75f}, {0, -30}},     // down
                                           PressCase{{100, 0}, {1, 0}, {40, 0}},           // clamped
                                           PressCase{{-60, 80}, {-0.6f, 0.8f}, {-24, 32}}  // clamped diagonal
                                           ));

TEST(UIJoystick, ADragTellsTheHubAUnitDirectionAndAReleaseResetsTheAxesWhileTheKnobGlidesHome) {
  testing_support::TestWorld t;
  engine::GameObject::Create("Hub")->AddComponent<InputManager>();
  JoystickRig rig;
  std::vector<Vector2> heard;
  InputManager::onDirectionInputEvent.Subscribe([&](Vector2 dir, bool) { heard.push_back(dir); });
  t.Step();
  rig.Pointer(PointerPhase::Down, {0, 0});
  rig.Pointer(PointerPhase::Move, {100, 0});
  EXPECT_NEAR(rig.joystick->Offset().x, 40, 1e-3f);
  ASSERT_FALSE(heard.empty());
  EXPECT_NEAR(heard.back().x, 1, 1e-5f);
  EXPECT_NEAR(heard.back().magnitude(), 1, 1e-5f);
  EXPECT_NEAR(rig.Axes().x, 1, 1e-5f);
  t.Step(3);
  EXPECT_NEAR(rig.joystick->Offset().x, 40, 1e-3f) << "a held knob stays put";

  rig.Pointer(PointerPhase::Up, {100, 0});
  // The axes drop to zero with the release event itself, before another frame runs, so they do not
  // wait for the knob to glide home.
  EXPECT_EQ(rig.Axes().x, 0);
  heard.clear();
  t.Step(1, 0.02f);
  // One frame of 0.02 s takes 8 * 0.02 = 16% off the distance: 40 becomes 33.6.
  EXPECT_NEAR(rig.joystick->Offset().x, 40 * (1 - 8 * 0.02f), 1e-3f);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].magnitude(), 0);
  t.Step(150, 0.02f);
  // Losing 16% a frame never quite reaches zero: 150 frames would leave about 2e-10. The exact
  // comparison therefore needs the knob to be set home at the end of its glide, which also ends
  // the zero directions sent on the way.
  EXPECT_EQ(rig.joystick->Offset().magnitude(), 0);
  EXPECT_FALSE(rig.joystick->returnToStartPos);
  const size_t whileGliding = heard.size();
  t.Step(5, 0.02f);
  EXPECT_EQ(heard.size(), whileGliding) << "no more directions once the knob is home";
}

TEST(UIJoystick, PushingTheKnobRightWalksTheHeroRightOnScreen) {
  Arena arena;
  arena.SpawnHero();
  JoystickRig rig;
  arena.Step(5);
  const float startX = arena.hero().transform().position().x;
  rig.Pointer(PointerPhase::Down, {60, 0});
  arena.StepSeconds(0.5);
  // Right on the screen is falling x in the world, so a push to the right must make x smaller.
  EXPECT_LT(arena.hero().transform().position().x, startX - 0.5f);
  rig.Pointer(PointerPhase::Up, {60, 0});
  arena.StepSeconds(0.3);
  const float stoppedX = arena.hero().transform().position().x;
  arena.StepSeconds(0.5);
  EXPECT_NEAR(arena.hero().transform().position().x, stoppedX, 0.05f);
}

// The two layouts switch at different ratios, which the cases below pin down. The turbo x changes
// between 1.4 and 1.78 and again between 2 and 2.17; the trackpad area changes between 1.33 and
// 1.4 and again between 1.78 and 2. So 2000 by 1000 gets the middle turbo x but the same trackpad
// as 2340 by 1080.
struct AspectCase {
  int width, height;
  float turboX;
  engine::Rect area;
};
class AspectLayoutTest : public ::testing::TestWithParam<AspectCase> {};

TEST_P(AspectLayoutTest, ControlsArePlacedByTheScreensAspectRatio) {
  const AspectCase c = GetParam();
  testing_support::TestWorld t;
  engine::Screen::SetSize(c.width, c.height);
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* group = engine::GameObject::Create("Turbo", canvas);
  auto* groupRect = group->AddComponent<engine::RectTransform>();
  groupRect->anchoredPosition = {5, 77};
  group->AddComponent<TurboButtonsPos>();
  engine::GameObject* pad = engine::GameObject::Create("Trackpad", canvas);
  auto* padRect = pad->AddComponent<engine::RectTransform>();
  pad->AddComponent<TrackpadArea>()->myTransform = padRect;
  t.Step();
  EXPECT_EQ(groupRect->anchoredPosition.x, c.turboX);
  EXPECT_EQ(groupRect->anchoredPosition.y, 77) << "y stays as it was";
  EXPECT_EQ(padRect->anchoredPosition.x, c.area.x);
  EXPECT_EQ(padRect->anchoredPosition.y, c.area.y);
  EXPECT_EQ(padRect->size().x, c.area.width);
  EXPECT_EQ(padRect->size().y, c.area.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, AspectLayoutTest,
                         ::testing::Values(AspectCase{2340, 1080, -27, {124, 132, 887, 442}},
                                           AspectCase{1920, 1080, -38, {160, 144, 606, 484}},
                                           AspectCase{2000, 1000, -38, {124, 132, 887, 442}},
                                           AspectCase{1400, 1000, -61, {160, 144, 606, 484}},
                                           AspectCase{1280, 960, -61, {104, 125, 580, 559}}));

TEST(TrackpadArea, LaysOutAgainOneSecondAfterEachEnable) {
  testing_support::TestWorld t;
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* pad = engine::GameObject::Create("Trackpad", canvas);
  auto* padRect = pad->AddComponent<engine::RectTransform>();
  pad->AddComponent<TrackpadArea>()->myTransform = padRect;
  t.Step();
  engine::Screen::SetSize(2340, 1080);
  // Switching the pad off and on after the resize starts the one second wait: the old x of 160
  // must hold at 0.9 s and the new 124 be there at 1.1 s.
  pad->SetActive(false);
  pad->SetActive(true);
  t.StepSeconds(0.9);
  EXPECT_EQ(padRect->anchoredPosition.x, 160) << "still the 16:9 layout";
  t.StepSeconds(0.2);
  EXPECT_EQ(padRect->anchoredPosition.x, 124);
}

}  // namespace
}  // namespace combat_test
