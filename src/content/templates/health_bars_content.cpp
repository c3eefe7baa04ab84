/*
 * Builds the HUD's health bars and hands their movable parts to UIHUDHealthBar components. One
 * component serves the hero's panel and the low-health glow; a second one serves the three enemy
 * slots and the boss bar together. Everything is pinned to an edge or corner of the screen, and
 * creation order decides what is drawn on top.
 */
#include "content/templates/health_bars_content.h"

#include <string>

#include "content/templates/hud_parts.h"
#include "content/templates/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/health_bars/ui_hud_health_bar.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Anchors are fractions of the parent with y 1 at the top, so positions below the top edge have a
// negative y.
const Vector2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1};
const Color kHeroBar{0.25f, 0.85f, 0.3f, 1}, kFollowBar{1, 0.9f, 0.75f, 1};
const Color kEnemyBar{0.9f, 0.2f, 0.15f, 1}, kBossBar{0.95f, 0.55f, 0.1f, 1};

// Starts with an empty text, to be filled in through the handle the caller stores.
engine::UiText* MakeName(const std::string& name, GameObject& parent, Vector2 at, Vector2 size,
                         Vector2 anchor, engine::TextAnchor alignment) {
  engine::UiText* label = MakeLabel(name, &parent, "", 30, at, size);
  label->alignment = alignment;
  label->outlineColor = {0, 0, 0, 0.85f};
  Anchor(label->GetComponent<engine::RectTransform>(), anchor);
  return label;
}

// A bar whose width shrinks towards the screen's right edge.
engine::Slider* MakeRightBar(const std::string& name, GameObject& parent, Vector2 at, Vector2 size,
                             Color fill) {
  engine::Slider* bar = MakeValueBar(name, &parent, at, size, fill);
  engine::RectTransform* rect = Anchor(bar->GetComponent<engine::RectTransform>(), kTopRight);
  // With the pivot on the right edge, the x position is that edge: -40 leaves 40 units to the side
  // of the screen whatever the bar's width.
  rect->pivot = {1, 0.5f};
  return bar;
}

// The boss bar: its back turns from red to white at the second phase, when the darker bar behind
// the fill, shown in the first phase, goes.
void BuildBossBar(GameObject& holder, UIHUDHealthBar& bars) {
  GameObject* boss = MakePicture("BossBar", &holder, "bar", Color::white(), {0, -180}, {820, 40});
  Anchor(boss->GetComponent<engine::RectTransform>(), kTop);
  auto* back = boss->GetComponent<engine::UiImage>();
  back->type = engine::UiImage::Type::Sliced;
  back->raycastTarget = false;
  bars.bossSliderBG = back;
  // Created before the fill area so that it lies under the fill. At 804 by 28 inside 820 by 40, it
  // leaves a rim of 8 units at the sides and 6 above and below.
  GameObject* second = MakePicture("SecondPhaseBar", boss, "bar", {0.45f, 0.08f, 0.08f, 1}, {}, {804, 28});
  second->GetComponent<engine::UiImage>()->type = engine::UiImage::Type::Sliced;
  bars.bossSecondarySlider = second;
  engine::RectTransform* area = MakeElement("Fill Area", boss, {}, {804, 28});
  GameObject* fill = MakePicture("Fill", &area->gameObject(), "bar", kBossBar, {}, {});
  // The fill takes its size from the area around it, not from the empty size passed above.
  fill->GetComponent<engine::RectTransform>()->Stretch();
  fill->GetComponent<engine::UiImage>()->type = engine::UiImage::Type::Sliced;
  auto* slider = boss->AddComponent<engine::Slider>();
  slider->fillRect = fill->GetComponent<engine::RectTransform>();
  // The slider only displays a value; the player must not be able to drag it.
  slider->SetInteractable(false);
  bars.bossSlider = slider;
  // Anchored to the middle of the bar rather than to the screen, so the name moves with the bar.
  bars.bossNameField =
      MakeName("BossName", *boss, {0, 44}, {800, 44}, {0.5f, 0.5f}, engine::TextAnchor::MiddleCenter);
}

}  // namespace

UIHUDHealthBar* BuildPlayerHealthBar(GameObject& hud) {
  // The glow is the first child made here, which keeps it behind the panel that follows.
  GameObject* glow = &MakeFullScreen("LowHealthGlow", &hud)->gameObject();
  auto* vignette = glow->AddComponent<engine::UiImage>();
  vignette->SetPicture("vignette");
  vignette->type = engine::UiImage::Type::Sliced;
  vignette->SetColor({0.9f, 0.05f, 0.05f, 1});
  vignette->raycastTarget = false;
  // Hidden from the start; the component keeps a handle to its image through vignett.
  glow->SetActive(false);

  GameObject* panel =
      &Anchor(MakeElement("PlayerHealthBar", &hud, {330, -100}, {600, 170}), kTopLeft)->gameObject();
  auto* bar = panel->AddComponent<UIHUDHealthBar>();
  bar->isPlayer = true;
  bar->vignett = vignette;
  GameObject* ring = MakePicture("PortraitRing", panel, "circle", {1, 1, 1, 0.9f}, {-215, 0}, {150, 150});
  GameObject* portrait = MakePicture("Portrait", ring, "circle", Color::white(), {}, {136, 136});
  bar->playerPortrait = portrait->GetComponent<engine::UiImage>();
  engine::UiText* name = MakeLabel("Name", panel, "", 34, {70, 45}, {400, 50});
  name->alignment = engine::TextAnchor::MiddleLeft;
  name->outlineColor = {0, 0, 0, 0.85f};
  bar->nameField = name;
  engine::Slider* follow = MakeValueBar("FollowingBar", panel, {70, 0}, {400, 36}, kFollowBar);
  bar->secondarHealthSlider = follow;
  // The main bar lies over the following one; only its fill is drawn, so the other shows through.
  engine::Slider* main = MakeValueBar("HealthBar", panel, {70, 0}, {400, 36}, kHeroBar);
  // Zero alpha hides the main bar's back but leaves its fill, a child with a colour of its own,
  // visible.
  main->GetComponent<engine::UiImage>()->SetColor({0, 0, 0, 0});
  bar->HpSlider = main;
  return bar;
}

UIHUDHealthBar* BuildEnemyHealthBars(GameObject& hud) {
  GameObject* holder = &MakeFullScreen("EnemyHealthBars", &hud)->gameObject();
  auto* bars = holder->AddComponent<UIHUDHealthBar>();
  // These tables point at the component's separate slot fields, so one loop can fill them all.
  // Both must keep the same order, or a name would end up beside another enemy's bar.
  engine::Handle<engine::Slider>* slots[] = {&bars->HpSlider, &bars->HpSlider2, &bars->HpSlider3};
  engine::Handle<engine::UiText>* names[] = {&bars->nameField, &bars->nameField2, &bars->nameField3};
  for (int i = 0; i < 3; ++i) {
    // Rows are 78 units apart, at y -175, -253 and -331. In the first row the name sits at -149
    // and its bar at -183.
    const float y = -175.0f - 78.0f * static_cast<float>(i);
    const std::string n = std::to_string(i + 1);
    *names[i] = MakeName("EnemyName" + n, *holder, {-250, y + 26}, {420, 36}, kTopRight,
                         engine::TextAnchor::MiddleRight);
    *slots[i] = MakeRightBar("EnemyBar" + n, *holder, {-40, y - 8}, {420, 26}, kEnemyBar);
  }
  BuildBossBar(*holder, *bars);
  return bars;
}

}  // namespace content
