/*
 * Shows a coin bundle with its count for kShowTime seconds, then deactivates it. UpdateTextData
 * activates the object, stamps shownAt_ and restarts the hide routine; LateUpdate derives the
 * label's height from that stamp.
 */
#include "combat/pickups/coin_from_enemy.h"

#include <string>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"

void CoinFromEnemy::UpdateTextData(int coinCount) {
  count = coinCount;
  gameObject().SetActive(true);
  shownAt_ = engine::Time::GameTime();
  if (engine::UiText* text = textMesh.Get()) {
    text->gameObject().SetActive(coinCount > 0);
    if (coinCount > 0) text->SetText("x " + std::to_string(coinCount));
  }
  // A second call 0.6 s after the first drops the old timer, so the bundle hides at 1.6 s instead
  // of 1 s.
  StopCoroutine(coroutine);
  coroutine = StartCoroutine(HideAfterShowing());
}

engine::Routine CoinFromEnemy::HideAfterShowing() {
  co_await engine::WaitForSeconds{kShowTime};
  gameObject().SetActive(false);
}

void CoinFromEnemy::LateUpdate() {
  engine::UiText* text = textMesh.Get();
  const engine::Camera* camera = engine::Camera::main();
  if (!text || !camera) return;
  auto* rect = text->GetComponent<engine::RectTransform>();
  const auto* canvas = text->GetComponentInParent<engine::Canvas>();
  if (!rect || !canvas) return;
  // Goes from 0 to about 1 while shown. Halfway, the label sits 0.45 + 0.6 x 0.5 = 0.75 units
  // above the coins.
  const float shown = static_cast<float>(engine::Time::GameTime() - shownAt_) / kShowTime;
  const engine::Vector3 over =
      transform().position() + engine::Vector3::up() * (kLabelLift + kLabelRise * shown);
  const engine::Vector3 screen = camera->WorldToScreenPoint(over);
  text->SetEnabled(screen.z > 0);
  const float scale = canvas->scaleFactor();
  // Dividing by the canvas scale turns pixels into canvas units: pixel 960 at scale 2 becomes 480.
  // A zero scale leaves the label where it was.
  if (scale > 0) rect->anchoredPosition = {screen.x / scale, screen.y / scale};
}
