/*
 * Shows a measured frame rate and offers cheats for coins, gems, health, enemies and rewarded ads,
 * most of them reached by registered name. Start decides whether the panel is kept and hides it
 * either way; ShowHideCheats then toggles it, and enabling a kept panel starts the frame counting.
 */
#include "core/developer/fps_counter.h"

#include <cmath>

#include "combat/enemies/enemy_actions.h"
#include "combat/units/health_system.h"
#include "combat/hero/player_combat.h"
#include "core/online/ads_manager.h"
#include "core/developer/developer_mode.h"
#include "core/saves/game_constants.h"
#include "core/flow/game_manager.h"
#include "core/flow/game_settings.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/assets.h"

void FPSCounter::RegisterMethods(engine::MethodTable& m) {
  m.Add("AddCoins", &FPSCounter::AddCoins);
  m.Add("AddGems", &FPSCounter::AddGems);
  m.Add("ShowHideCheats", &FPSCounter::ShowHideCheats);
  m.Add("LockUnlockValueChanged", &FPSCounter::LockUnlockValueChanged);
  m.Add("Terminate", &FPSCounter::Terminate);
  m.Add("AddHP", &FPSCounter::AddHP);
  m.Add("Req", &FPSCounter::Req);
  m.Add("Show", &FPSCounter::Show);
}

void FPSCounter::OnEnable() {
  // Only Start sets kept_, so an enable that comes before it starts no counting.
  if (kept_) StartCoroutine(CountFrames(), "CountFrames");
}

void FPSCounter::Start() {
  text = GetComponent<engine::UiText>();
  auto settings = engine::Assets::Load<GameSettings>("GameSettings");
  if (DeveloperMode::enabled() && settings && settings->showFPSCounter) {
    kept_ = true;
  } else {
    // A discarded panel takes its show button with it, so no control is left pointing at a
    // destroyed object.
    if (engine::GameObject* control = showControl.Get()) engine::Destroy(control);
    engine::Destroy(&gameObject());
  }
  gameObject().SetActive(false);
}

void FPSCounter::Update() {
  // The run-time switch can change after Start has kept the panel, so it is tested again each
  // frame.
  if (!DeveloperMode::enabled()) return;
  if (engine::Input::GetKeyDown(engine::Key::PageUp)) GameConstants::coins += 10000;
  if (engine::Input::GetKeyDown(engine::Key::PageDown)) GameConstants::gems += 10;
}

// Divides the frames passed by the real time that actually elapsed, not by the requested wait,
// which may overrun: 31 frames in 0.52 s give 59.6, shown as 60.
engine::Routine FPSCounter::CountFrames() {
  while (true) {
    const int64_t frames = engine::Time::FrameCount();
    const double since = engine::Time::RealTime();
    co_await engine::WaitForSecondsRealtime{frequency};
    const double elapsed = engine::Time::RealTime() - since;
    // Avoids a division by zero; the previous figure then stays on show.
    if (elapsed > 0)
      FramesPerSec =
          static_cast<int>(std::lround(static_cast<double>(engine::Time::FrameCount() - frames) / elapsed));
    if (engine::UiText* label = text.Get()) label->SetText("FPS:" + std::to_string(FramesPerSec));
  }
}

void FPSCounter::AddCoins() { GameConstants::coins += 10000; }

void FPSCounter::AddGems() { GameConstants::gems += 1000; }

void FPSCounter::ShowHideCheats() { gameObject().SetActive(!gameObject().activeSelf()); }

void FPSCounter::LockUnlockValueChanged(bool isOn) {
  const engine::Toggle* toggle = unlockBuildToggle.Get();
  // The toggle's own state wins; the argument counts only when the handle is empty.
  unlockBuild = toggle ? toggle->isOn() : isOn;
}

// Acts only while a GameManager exists, and passes over enemies with no HealthSystem on themselves
// or a parent.
void FPSCounter::Terminate() {
  if (!GameManager::instance) return;
  for (EnemyActions* enemy : engine::World::Current().FindObjectsOfType<EnemyActions>())
    if (auto* health = enemy->GetComponentInParent<HealthSystem>()) health->SubstractHealth(10000);
}

void FPSCounter::AddHP() {
  if (!GameManager::instance) return;
  auto* hero = engine::World::Current().FindObjectOfType<PlayerCombat>();
  if (!hero) return;
  // Adding the full maximum covers any shortfall: at 40 of 200, 160 are missing and 200 are
  // offered.
  if (auto* health = hero->GetComponentInParent<HealthSystem>()) health->AddHealth(health->MaxHp);
}

void FPSCounter::Req() {
  if (AdsManager* ads = AdsManager::instance.Get()) ads->RequestRewardedAd();
}

void FPSCounter::Show() {
  if (AdsManager* ads = AdsManager::instance.Get()) ads->showRewardedAdVideo();
}
