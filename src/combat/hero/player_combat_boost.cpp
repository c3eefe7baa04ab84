/*
 * Runs the hero's rage meter and the timed boost. BoostUp switches the effects on and starts two
 * named coroutines: RevertBoostEffect waits out the boost and then empties rage, while BoostToIdle
 * blinks the figure for as long as rage stays above 0.2. The two are linked through rage alone, so
 * zeroing it is what ends the blinking and gives the normal walking speed back.
 */
#include "combat/camera/cam_shake.h"
#include "combat/hero/player_combat.h"
#include "combat/hero/player_movement.h"
#include "combat/units/unit_animator.h"
#include "core/audio/audio_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/render/figure_renderer.h"
#include "engine/scene/templates.h"
#include "screens/hub/ui_game.h"
#include "screens/hub/ui_manager.h"

namespace {
const engine::Color kRageTint{0.8f, 0.5f, 0.5f, 1};

void MusicSpeed(float speed) {
  if (AudioManager::instance) AudioManager::instance->UpdateMusicSpeed(speed);
}
void ShowRage(float rage) {
  if (UIManager* hub = UIManager::instance.Get())
    if (UIGame* hud = hub->GameUI()) hud->UpdateRage(rage);
}
void Show2x(bool show) {
  if (UIManager* hub = UIManager::instance.Get()) hub->Toggle2x(show);
}
}  // namespace

// Rage drains on each call outside a boost; during one it stays full, which keeps isRageOn set. A
// value below the full count clears the flag, so lowering rage elsewhere ends the boosted state
// here. Draining from 0 goes negative for a moment and is clamped back to 0.
void PlayerCombat::RageStep() {
  if (rage >= 0 && !isRageOn) rage -= GameConstants::rageDepletionRate;
  if (rage < GameConstants::numberOfHitsForBoost) isRageOn = false;
  rage = engine::Mathf::Clamp(rage, 0.0f, static_cast<float>(GameConstants::numberOfHitsForBoost));
  if (!isRageOn) ShowRage(rage);
}

void PlayerCombat::Tint(bool red, bool selfLit) {
  for (auto* figure : gameObject().GetComponentsInChildren<engine::FigureRenderer>()) {
    engine::Material& material = figure->material();
    material.color = red ? kRageTint : engine::Color::white();
    material.look = selfLit ? engine::MaterialLook::SelfLit : engine::MaterialLook::Lit;
  }
}

void PlayerCombat::BoostUp() {
  MusicSpeed(1.3f);
  rage = GameConstants::numberOfHitsForBoost;
  // A second boost during the first restarts the countdown; otherwise the older timer would end
  // the new boost early.
  StopCoroutine("RevertBoostEffect");
  StartCoroutine(RevertBoostEffect(GameConstants::boostUpTimeInSec), "RevertBoostEffect");
  engine::Log::Info("Boost up");
  if (AudioManager::instance) AudioManager::instance->PlayOneShot(AudioManager::AllSounds::BOOST);
  isInvincible = true;
  if (animator) animator->SetAnimatorTrigger("Boost");
  CamShake::ShakeMain(0.8f);
  if (engine::Templates::Exists("BoostEffect"))
    engine::Templates::Instantiate("BoostEffect", transform().position());
  ResetTrigger();
  isRageOn = true;
  rage = GameConstants::numberOfHitsForBoost;
  ShowRage(rage);
  if (playerMovement) playerMovement->walkSpeed = 7;
  Tint(true, false);
  Show2x(true);
  if (UIManager* hub = UIManager::instance.Get()) hub->DepleteRage();
  StopCoroutine("BoostToIdle");
  StartCoroutine(BoostToIdle(), "BoostToIdle");
}

void PlayerCombat::BoostUpInGarage() {
  if (animator) animator->SetAnimatorTrigger("Boost");
}

engine::Routine PlayerCombat::BoostToIdle() {
  bool white = true;
  while (rage > 0.2f) {
    // Alternates lit white with self-lit red every 0.1 s, so a full blink takes 0.2 s.
    Tint(!white, !white);
    white = !white;
    co_await engine::WaitForSeconds{0.1f};
  }
  Tint(false, false);
  if (playerMovement) playerMovement->walkSpeed = 4;
}

engine::Routine PlayerCombat::RevertBoostEffect(float delay) {
  co_await engine::WaitForSeconds{delay};
  MusicSpeed(1);
  engine::Log::Info("reverting boost");
  Tint(false, false);
  isInvincible = false;
  if (animator) animator->SetSpeed(1);
  rage = 0;
  isRageOn = false;
  Show2x(false);
}
