/*
 * Runs tweens on interface elements and checks their values midway, their end, and what happens
 * when the target is destroyed.
 */
#include "engine/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "ui_fixture.h"

using engine::Tweens;
using engine::UiTweens;
using engine::Vector2;
using testing_support::UiWorld;

namespace {

TEST(UiTweens, MoveFadeAndSlideInterfaceElementsOnRealTime) {
  UiWorld w;
  Tweens& tweens = Tweens::Install(w.t.world());
  engine::GameObject* canvas = w.MakeCanvas("canvas");
  engine::RectTransform* panel = w.Panel("panel", canvas, {0, -300}, {100, 100});
  auto* image = panel->GetComponent<engine::UiImage>();
  auto* slider = panel->gameObject().AddComponent<engine::Slider>();
  slider->SetMaxValue(100);
  bool arrived = false;
  UiTweens::AnchoredPosition(*panel, {0, 0}, 0.3f).SetEase(engine::Ease::OutQuad).OnComplete([&] {
    arrived = true;
  });
  UiTweens::Fade(*image, 0, 0.2f).SetFrom(1);
  UiTweens::SliderValue(*slider, 50, 0.2f);
  // With the time scale at 0, only tweens that run on real time can move during the steps below.
  engine::Time::SetTimeScale(0);
  w.t.Step(1, 0.1f);
  EXPECT_NEAR(image->alpha(), 0.5f, 1e-4);
  EXPECT_NEAR(slider->value(), 25, 1e-3);
  // A third of the way, OutQuad gives 1 - (2/3)^2 = 5/9, so y is about -133.
  EXPECT_NEAR(panel->anchoredPosition.y, -300 + 300 * engine::ApplyEase(engine::Ease::OutQuad, 1 / 3.0f),
              1e-2);
  // Reaches 0.3 s in all, the length of the longest tween.
  w.t.Step(2, 0.1f);
  EXPECT_EQ(panel->anchoredPosition, Vector2(0, 0));
  EXPECT_TRUE(arrived);
  EXPECT_EQ(image->alpha(), 0);
  EXPECT_EQ(tweens.Count(&panel->gameObject()), 0);
}

TEST(UiTweens, EndSilentlyWhenTheirComponentGoes) {
  UiWorld w;
  Tweens& tweens = Tweens::Install(w.t.world());
  engine::GameObject* canvas = w.MakeCanvas("canvas");
  auto* image = w.Panel("panel", canvas, {}, {100, 100})->GetComponent<engine::UiImage>();
  bool completed = false;
  UiTweens::Color(*image, engine::Color::red(), 0.2f).OnComplete([&] { completed = true; });
  // Only the image goes, its object stays, so the tween must be tied to the component.
  engine::Destroy(image);
  w.t.Step(10);
  EXPECT_FALSE(completed);
  EXPECT_EQ(tweens.count(), 0);
}

}  // namespace
