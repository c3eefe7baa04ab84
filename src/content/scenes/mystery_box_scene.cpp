/*
 * Builds the mystery-box screen and the badge that marks its button elsewhere. The scene builder
 * puts a UIMysteryBoxHandler on the canvas, creates the parts of each state (available, timer,
 * loading, no network) and stores them in the handler's fields, so the handler can switch them
 * without searching the scene. Clicks travel back to the canvas by method name. The badge is
 * independent of that scene: it decorates a button passed in by the caller and adds its own
 * notification component there.
 */
#include "content/scenes/mystery_box_scene.h"

#include "content/scenes/overlay_parts.h"
#include "content/templates/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/effects/ui_tween_always_rotate.h"
#include "screens/mystery_box/ui_mystery_box_handler.h"
#include "screens/mystery_box/ui_mystery_notification.h"

namespace content {
namespace {

using engine::Color;

void MakeSpeedUpButton(engine::GameObject* canvas, engine::GameObject* panel, UIMysteryBoxHandler* screen) {
  constexpr engine::Vector2 kSize{440, 110};
  // The enabled and disabled looks lie under the caption; the button itself is a clear hit area.
  engine::GameObject* area = MakePicture("SpeedUpButton", panel, "button", Color::clear(), {-230, -300}, kSize);
  // Both looks have the same size and place as the hit area, so swapping them changes the colour
  // without moving anything.
  engine::GameObject* green = MakePicture("Green", area, "button", {0.2f, 0.65f, 0.3f, 1}, {}, kSize);
  engine::GameObject* grey = MakePicture("Grey", area, "button", {0.4f, 0.4f, 0.44f, 1}, {}, kSize);
  // With raycasts off, the two looks don't take the pointer from the clear area that owns the
  // Button.
  for (engine::GameObject* look : {green, grey}) look->GetComponent<engine::UiImage>()->raycastTarget = false;
  grey->SetActive(false);
  MakeTermLabel("Caption", area, "mysteryBox/speedUp", 40, {}, kSize);
  // MakePicture gives an image without a button, so the Button is added by hand. Its click goes to
  // the canvas, where the screen handler lives.
  auto* speedUp = area->AddComponent<engine::Button>();
  speedUp->onClick.AddCall(canvas, "OnClickWatchAdButton");
  screen->speedUpButtonElement = speedUp;
  screen->greenButtonElement = green;
  screen->greyButtonElement = grey;
}

void BuildMysteryBox() {
  engine::GameObject* canvas = MakeWidthFittedCanvas("MysteryBox", 25);
  auto* screen = canvas->AddComponent<UIMysteryBoxHandler>();
  // Offline, the screen stays with its offline look while the handler retries.
  AddTimeHandler(canvas, false);
  MakeFullScreen("Shade", canvas)->gameObject().AddComponent<engine::UiImage>()->SetColor({0, 0, 0, 0.65f});
  engine::GameObject* panel = MakePicture("Panel", canvas, "panel", Color{0.14f, 0.16f, 0.24f, 1}, {}, {1200, 820});
  MakeTermLabel("Title", panel, "mysteryBox/title", 64, {0, 330}, {1100, 90});
  // The rays are made before the box, so they turn behind it.
  engine::GameObject* rays = MakePicture("Rays", panel, "star", Color{1, 0.85f, 0.3f, 0.35f}, {0, 110}, {330, 330});
  rays->AddComponent<UITweenAlwaysRotate>()->speed = -30;
  MakePicture("Box", panel, "box/wooden", Color::white(), {0, 110}, {240, 240});
  screen->availableObject = &MakeTermLabel("Available", panel, "mysteryBox/available", 40, {0, -70}, {1000, 60})->gameObject();
  screen->timerObject = MakeLabel("Timer", panel, "", 76, {0, -160}, {600, 100});
  // This notice and the loading text occupy the same spot at y = -110, and they also overlap the
  // available text and the timer. The notice is therefore hidden at build time while the loading
  // text stays on.
  screen->netwrokNotificationObject =
      &MakeTermLabel("NoNetwork", panel, "mysteryBox/noNetwork", 40, {0, -110}, {1000, 60})->gameObject();
  screen->netwrokNotificationObject->SetActive(false);
  screen->loadingRectElement = &MakeTermLabel("Loading", panel, "mysteryBox/loading", 40, {0, -110}, {600, 60})->gameObject();
  MakeSpeedUpButton(canvas, panel, screen);
  engine::Button* back = MakeButton("MysteryBoxBack", panel, "", {230, -300}, {360, 110});
  // The translation term is bound to the caption the button already has, which is why the button
  // is created with empty text.
  back->GetComponentInChildren<engine::UiText>()->gameObject().AddComponent<engine::LocalizedText>()->SetTerm(
      "mysteryBox/back");
  back->onClick.AddCall(canvas, "OnClickBackButton");
  // The notices hang from the canvas, not the panel, and are made last so that they slide in over
  // it.
  screen->notificationScrollRect = MakeSlideNotice("SpedUpNotice", canvas, "mysteryBox/spedUp");
  screen->notificationAdScrollRect = MakeSlideNotice("NoVideoNotice", canvas, "mysteryBox/noVideo");
}

}  // namespace

void AddMysteryBoxBadge(engine::GameObject* button) {
  const auto* rect = button->GetComponent<engine::RectTransform>();
  // Places the badge just inside the top right corner: a 360 by 110 button gives {160, 45}. The
  // button must have a RectTransform, and its sizeDelta must be set before this call, because the
  // corner is worked out once.
  const engine::Vector2 corner{rect->sizeDelta.x / 2 - 20, rect->sizeDelta.y / 2 - 10};
  engine::GameObject* shine = MakePicture("Shine", button, "star", Color{1, 0.9f, 0.4f, 0.5f}, corner, {120, 120});
  // Neither badge picture takes raycasts, so a press on the corner still reaches the button
  // beneath.
  shine->GetComponent<engine::UiImage>()->raycastTarget = false;
  shine->AddComponent<UITweenAlwaysRotate>()->speed = -90;
  engine::GameObject* exclamation = MakePicture("exclamation", button, "button", Color{0.9f, 0.15f, 0.15f, 1}, corner, {56, 56});
  exclamation->GetComponent<engine::UiImage>()->raycastTarget = false;
  MakeLabel("Mark", exclamation, "!", 44, {}, {56, 56});
  button->AddComponent<UIMysteryNotification>()->shineObject = shine;
}

void RegisterMysteryBoxScene() { engine::SceneManager::Get().RegisterBuilder("MysteryBox", BuildMysteryBox); }

}  // namespace content
