/*
 * Builds the in-game HUD on a canvas of its own: health bars, rage meter, score stars, counters,
 * buttons, popups, countdown and flying icons. BuildHud calls one builder for each part, and these
 * store the parts in UIManager and UIGame, which drive them from then on. RegisterHudTemplates
 * must run first, since the icon pools name its templates and some parts use its pictures. Parts
 * that appear only on some event are created inactive.
 */
#include "content/templates/hud_content.h"

#include <string>
#include <vector>

#include "content/templates/health_bars_content.h"
#include "content/templates/hud_parts.h"
#include "content/templates/ui_parts.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture_painter.h"
#include "engine/ui/pictures.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/effects/ui_tween_scale_out.h"
#include "screens/hub/countdown_resume.h"
#include "screens/hub/hud_star.h"
#include "screens/hub/ui_fly_tween.h"
#include "screens/hub/ui_game.h"
#include "screens/hub/ui_manager.h"
#include "screens/hub/ui_object_pooler.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr const char* kCoinIconTemplate = "HudCoinIcon";
constexpr const char* kGemIconTemplate = "HudGemIcon";
constexpr int kHudSortOrder = 10;
constexpr int kHitPopups = 6;  // popup 0 is never shown: counts 1 to 5

const Vector2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1};

// The icons differ only in picture and flight component, so the component type is a template
// parameter. The icon ignores clicks, so it can't block a button while flying over it.
template <class Flight>
GameObject* BuildFlyIcon(const char* name, const char* picture) {
  GameObject* icon = GameObject::Create(name);
  auto* rect = icon->AddComponent<engine::RectTransform>();
  rect->sizeDelta = {56, 56};
  auto* image = icon->AddComponent<engine::UiImage>();
  image->SetPicture(picture);
  image->raycastTarget = false;
  icon->AddComponent<Flight>();
  return icon;
}

std::shared_ptr<const engine::AnimatorController> Controller(engine::AnimatorControllerDef def) {
  // Copied first, because def is moved from in the next call and its name could be gone by then.
  const std::string name = def.name;
  auto built = engine::AnimatorController::Build(std::move(def), name);
  // Build problems are logged rather than returned, since the callers are static initialisers with
  // nobody to report to.
  for (const auto& error : built.errors) engine::Log::Error(error);
  return built.controller;
}

// The stars' states: each tells its star what happened as it is entered.
std::shared_ptr<const engine::AnimatorController> StarController() {
  // Built on the first call and shared by all stars from then on, which also keeps errors from
  // being logged again for each star.
  static const auto controller = [] {
    engine::AnimatorControllerDef def;
    def.name = "HudStar";
    // The clips carry no animation data of their own; they give each state a length of 0.3 seconds
    // and a name.
    for (const char* clip : {"Idle", "Gain", "Lose", "StarsCounter"})
      def.clips.push_back({clip, 0.3f, false, {}});
    def.states.push_back({"Idle", "Idle", 1, {}, {}, {}});
    // The handler names must match methods on the star's object, where BuildStars puts HudStar
    // beside the animator.
    def.states.push_back({"Gain", "Gain", 1, {}, {"OnStarGained"}, {}});
    def.states.push_back({"Lose", "Lose", 1, {}, {"OnStarLost"}, {}});
    def.states.push_back({"StarsCounter", "StarsCounter", 1, {}, {"OnStarCounted"}, {}});
    return Controller(std::move(def));
  }();
  return controller;
}

// Three, two, one, then play resumes.
std::shared_ptr<const engine::AnimatorController> CountdownController() {
  static const auto controller = [] {
    engine::AnimatorControllerDef def;
    def.name = "Countdown";
    engine::AnimationClip clip{"Countdown", 3, false, {}};
    // Events at 0, 1 and 2 seconds pass 3, 2 and 1 to ShowCount.
    for (int i = 0; i < 3; ++i)
      clip.events.push_back({static_cast<float>(i), "ShowCount", engine::AnimationEventArgument::Int(3 - i)});
    // Placed at the very end of the 3-second clip, so the last digit stays for a full second
    // before play resumes.
    clip.events.push_back({3, "ResumeGame", {}});
    def.clips.push_back(std::move(clip));
    def.states.push_back({"Countdown", "Countdown", 1, {}, {}, {}});
    return Controller(std::move(def));
  }();
  return controller;
}

// A red glow along the screen's edges, fading towards the middle.
void Vignette(engine::PicturePainter& p) {
  using P = engine::PicturePainter;
  // Eight nested outlines, with insets from 2 to 37 in steps of 5 and alpha falling from 0.3 to
  // 0.055. They are white so that the image's colour can tint them; the health panel makes them
  // red.
  for (int band = 0; band < 8; ++band) {
    const float inset = 2.0f + 5.0f * static_cast<float>(band);
    p.Fill(P::Outline(P::Box({64, 64}, {64 - inset, 64 - inset}, 24), 3), {1, 1, 1, 0.3f - 0.035f * band});
  }
}

// The hero's health bar and, under it, the rage meter with its boost glow and "2x" label.
void SoundIcon(engine::PicturePainter& p) {
  using P = engine::PicturePainter;
  p.Fill(P::Box({18, 32}, {8, 10}, 2), engine::Color::white());
  p.Fill(P::Polygon({{18, 22}, {36, 8}, {36, 56}, {18, 42}}), engine::Color::white());
  // The box removes the ring up to x 38, leaving only the arc to the right of the speaker as a
  // sound wave.
  p.Fill(P::Subtract(P::Outline(P::Circle({36, 32}, 18), 3), P::Box({24, 32}, {14, 30})),
         engine::Color::white());
}

void MusicIcon(engine::PicturePainter& p) {
  using P = engine::PicturePainter;
  p.Fill(P::Circle({20, 46}, 9), engine::Color::white());
  p.Fill(P::Circle({46, 40}, 9), engine::Color::white());
  // The stems rise from the right side of each note head up to the slanted beam that joins them.
  p.Fill(P::Box({27, 28}, {2.5f, 18}), engine::Color::white());
  p.Fill(P::Box({53, 22}, {2.5f, 18}), engine::Color::white());
  p.Fill(P::Polygon({{25, 10}, {55, 4}, {55, 14}, {25, 20}}), engine::Color::white());
}

void HelpIcon(engine::PicturePainter& p) {
  using P = engine::PicturePainter;
  // Cutting the lower left quarter out of the ring leaves the hook of a question mark; the stem
  // and dot follow.
  p.Fill(P::Subtract(P::Outline(P::Circle({32, 22}, 12), 4), P::Box({22, 30}, {10, 8})),
         engine::Color::white());
  p.Fill(P::Box({32, 40}, {4, 6}), engine::Color::white());
  p.Fill(P::Circle({32, 54}, 5), engine::Color::white());
}

// Places the health bar with the rage meter under it. The glow is made before the meter and is
// larger, 390 by 44 against 360 by 22, so it shows as a halo around it.
void BuildPlayerPanel(GameObject& hud, UIManager& hub, UIGame& game) {
  BuildPlayerHealthBar(hud);
  GameObject* glow = MakePicture("BoostEffect", &hud, "bar", {1, 0.55f, 0.1f, 0.45f}, {390, -168}, {390, 44});
  Anchor(glow->GetComponent<engine::RectTransform>(), kTopLeft);
  glow->GetComponent<engine::UiImage>()->raycastTarget = false;
  hub.boostEffect = glow;
  engine::Slider* rage = MakeValueBar("RageMeter", &hud, {390, -168}, {360, 22}, Color::white());
  Anchor(rage->GetComponent<engine::RectTransform>(), kTopLeft);
  // Both components get the same slider, so a change made by one is seen by the other.
  game.slider = rage;
  hub.rageMeter = rage;
  // MakeValueBar must have set the fill, as its image is fetched here for the hub.
  hub.rageBarImage = rage->fillRect->GetComponent<engine::UiImage>();
  engine::UiText* x2 = MakeLabel("2x", &hud, "2x", 40, {620, -168}, {90, 50});
  x2->SetColor({1, 0.85f, 0.1f, 1});
  x2->outlineColor = {0.5f, 0.1f, 0, 1};
  Anchor(x2->GetComponent<engine::RectTransform>(), kTopLeft);
  hub.x2RewardText = &x2->gameObject();
  x2->gameObject().SetActive(false);
  glow->SetActive(false);
}

// The stars stand on a track of the level's score: the dimmed part is the share not reached yet.
void BuildStars(GameObject& hud, UIGame& game) {
  engine::RectTransform* group = Anchor(MakeElement("Stars", &hud, {0, -62}, {300, 90}), kTop);
  GameObject* track =
      MakePicture("ScoreTrack", &group->gameObject(), "bar", {1, 0.8f, 0.2f, 0.55f}, {}, {300, 30});
  track->GetComponent<engine::UiImage>()->type = engine::UiImage::Type::Sliced;
  track->GetComponent<engine::UiImage>()->raycastTarget = false;
  // The overlay's right edge is fixed at x 150, the right end of the 300-wide track. Narrowing it
  // therefore uncovers the track from the left: a width of 100 leaves the first 200 units bright.
  engine::RectTransform* overlay = MakeElement("StarsOverlay", &group->gameObject(), {150, 0}, {300, 30});
  overlay->pivot = {1, 0.5f};
  auto* dim = overlay->gameObject().AddComponent<engine::UiImage>();
  dim->SetPicture("bar");
  dim->type = engine::UiImage::Type::Sliced;
  dim->SetColor({0.08f, 0.08f, 0.15f, 0.85f});
  dim->raycastTarget = false;
  game.starsOverlay = overlay;
  // The stars stand at x -100, 0 and 100, and are made after the overlay so that it doesn't dim
  // them. Their order in allStars is left to right.
  for (int i = 0; i < 3; ++i) {
    GameObject* star = MakePicture("Star" + std::to_string(i + 1), &group->gameObject(), "star",
                                   Color::white(), {-100.0f + 100.0f * static_cast<float>(i), 0}, {80, 80});
    star->AddComponent<HudStar>()->image = star->GetComponent<engine::UiImage>();
    game.allStars.emplace_back(star->AddComponent<engine::Animator>(StarController()));
  }
}

// Makes an icon with its number to the right, both pinned to the top right corner. The label is
// handed out through text, and the icon's rectangle is returned for UIGame to keep.
engine::RectTransform* BuildCounter(GameObject& hud, const char* name, const char* picture, float x,
                                    engine::Handle<engine::UiText>& text) {
  GameObject* icon =
      MakePicture(std::string(name) + "Icon", &hud, picture, Color::white(), {x, -62}, {64, 64});
  Anchor(icon->GetComponent<engine::RectTransform>(), kTopRight);
  engine::UiText* label = MakeLabel(std::string(name) + "Text", &hud, "0", 44, {x + 95, -62}, {130, 60});
  label->alignment = engine::TextAnchor::MiddleLeft;
  label->outlineColor = {0, 0, 0, 0.8f};
  Anchor(label->GetComponent<engine::RectTransform>(), kTopRight);
  text = label;
  return icon->GetComponent<engine::RectTransform>();
}

void BuildButtons(GameObject& hud, UIManager& hub, UIGame& game) {
  engine::Button* pause =
      MakeIconButton("PauseButton", &hud, "icon/pause", {-72, -64}, 96, {0.15f, 0.2f, 0.3f, 0.85f});
  Anchor(pause->GetComponent<engine::RectTransform>(), kTopRight);
  // Calls are bound by method name and the argument is stored with them: each click runs Pause
  // with true on the hub's object.
  pause->onClick.AddCall(&hub.gameObject(), "Pause", true);
  game.pauseButton = &pause->gameObject();
  engine::Button* skip = MakeTermButton("SkipButton", &hud, "skip/button", "SKIP", {-150, -170}, {240, 80},
                                        {0.9f, 0.5f, 0.15f, 1});
  Anchor(skip->GetComponent<engine::RectTransform>(), kTopRight);
  skip->onClick.AddCall(&game.gameObject(), "OnClickSkipButton");
  game.skipButton = &skip->gameObject();
}

// A popup that pops in when shown; its text, on a child, fades on its own.
GameObject* MakePopup(const std::string& name, GameObject& parent, float fontSize, engine::Vector2 size) {
  GameObject* popup = &MakeElement(name, &parent, {}, size)->gameObject();
  popup->AddComponent<UITweenScaleOut>();
  engine::UiText* text = MakeLabel("Text", popup, "", fontSize, {}, size);
  text->outlineWidth = 3;
  popup->SetActive(false);
  return popup;
}

void BuildPopups(GameObject& hud, UIManager& hub) {
  GameObject* popups = &MakeElement("Notifications", &hud, {0, 190}, {10, 10})->gameObject();
  // The index in the list is the hit count, so popup 0 exists just to keep the others in step:
  // three hits use entry 3.
  for (int i = 0; i < kHitPopups; ++i)
    hub.allHitNotifications.emplace_back(
        MakePopup("HitNotification" + std::to_string(i), *popups, 64, {480, 100}));
  // The two colour lists are matched by index, fill with outline, so they must keep the same
  // length and order.
  hub.allNotificationColors = {{1, 0.9f, 0.2f, 1}, {1, 0.55f, 0.15f, 1}, {1, 1, 1, 1}};
  hub.allNotificationOutlineColors = {{0.55f, 0.1f, 0, 1}, {0.35f, 0.05f, 0.05f, 1}, {0.1f, 0.25f, 0.7f, 1}};
  hub.enemyNotification = MakePopup("EnemyNotification", *popups, 56, {560, 90});
}

void BuildCountdown(GameObject& hud, UIManager& hub) {
  GameObject* countdown = &MakeElement("Countdown", &hud, {0, 60}, {300, 300})->gameObject();
  engine::UiText* digits = MakeLabel("Digits", countdown, "3", 200, {}, {300, 300});
  digits->outlineColor = {0, 0, 0, 0.8f};
  digits->outlineWidth = 4;
  auto* resume = countdown->AddComponent<CountdownResume>();
  // The pause screen is copied from the hub here, so hub.pauseUI must be set before BuildHud is
  // called.
  resume->pause = hub.pauseUI;
  resume->digits = digits;
  auto* animator = countdown->AddComponent<engine::Animator>(CountdownController());
  // The countdown runs while the game is paused; on scaled time, a time scale of zero would keep
  // it from ever reaching ResumeGame.
  animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  countdown->SetActive(false);
  hub.countdownGO = countdown;
}

// Pools eight coins and four gems by template name. The layer covers the whole screen and is the
// last one added to the HUD, so the icons fly above the other parts.
void BuildIconPools(GameObject& hud, UIGame& game) {
  auto* pooler = MakeFullScreen("FlyIcons", &hud)->gameObject().AddComponent<UIObjectPooler>();
  pooler->itemsToPool = {ObjectPoolItem(kCoinIconTemplate, 8), ObjectPoolItem(kGemIconTemplate, 4)};
  game.objectPooler = pooler;
}

// The on-screen controls the HUD hides and shows again: the level's touch controls and their joystick.
void WireControls(UIManager& hub, UIGame& game) {
  // An instance made from a template carries the "(Clone)" suffix, while one placed by hand has
  // the plain name. If neither exists, the handles stay as they were.
  GameObject* touch = GameObject::Find("TouchControls(Clone)");
  if (!touch) touch = GameObject::Find("TouchControls");
  if (!touch) return;
  hub.touchScreenControls = touch;
  game.touchScreeen = touch;
  // A tutorial level's instructions hide and come back with the controls.
  game.tutorialCanvas = GameObject::Find("TutorialCanvas");
  // Only direct children are searched, so the joystick must sit right under the touch controls.
  for (engine::Transform* child : touch->transform().children())
    if (child->gameObject().name == "Joystick") {
      hub.joysticCanvas = &child->gameObject();
      game.joystickCanvas = &child->gameObject();
    }
}

}  // namespace

// Must run before BuildHud, in the same world, so that the icon templates and the vignette can be
// found.
void RegisterHudTemplates() {
  engine::Templates::Get().Register(kCoinIconTemplate,
                                    [] { return BuildFlyIcon<UICoinTween>(kCoinIconTemplate, "coin"); });
  engine::Templates::Get().Register(kGemIconTemplate,
                                    [] { return BuildFlyIcon<UIGemTween>(kGemIconTemplate, "gem"); });
  // Drawn in white and used by the low-health glow, which stretches it over the screen as a sliced
  // image.
  engine::Pictures::Register("vignette", 128, Vignette, 56);
  engine::Pictures::Register("icon/sound", 64, SoundIcon);
  engine::Pictures::Register("icon/music", 64, MusicIcon);
  engine::Pictures::Register("icon/help", 64, HelpIcon);
}

UIGame* BuildHud(GameObject& root, UIManager& hub) {
  GameObject* hud = MakeCanvas("HUD", kHudSortOrder);
  // The false keeps the canvas's local placement instead of recomputing it to hold its world
  // position.
  hud->transform().SetParent(&root.transform(), false);
  auto* game = hud->AddComponent<UIGame>();
  game->rootCanvas = hud->GetComponent<engine::Canvas>();
  BuildPlayerPanel(*hud, hub, *game);
  BuildEnemyHealthBars(*hud);
  BuildStars(*hud, *game);
  // The counters' texts belong to the hub, while their icons' rectangles go to UIGame.
  game->coinRectTransform = BuildCounter(*hud, "Coins", "coin", -470, hub.coinsText);
  game->gemRectTransform = BuildCounter(*hud, "Gems", "gem", -270, hub.gemsText);
  BuildButtons(*hud, hub, *game);
  BuildPopups(*hud, hub);
  BuildCountdown(*hud, hub);
  BuildIconPools(*hud, *game);
  // Looks objects up by name in the scene, so the touch controls must already exist when the HUD
  // is built.
  WireControls(hub, *game);
  return game;
}

}  // namespace content
