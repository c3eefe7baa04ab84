/*
 * Gives boss scripts their shared looks and moves: recolouring and swapping the body's material,
 * flashing through a charge, turning the enemy body and building the star it throws. The look
 * methods go through the body handle and do nothing while it is empty. KeepNormalLook has to run
 * before Flash if the old look is to come back, because SetBodyLook ignores a null normalMat.
 */
#include "combat/bosses/boss_script.h"

#include "combat/enemies/enemy_actions.h"
#include "combat/weapons/weapon.h"
#include "core/audio/global_audio_player.h"
#include "engine/core/game_object.h"
#include "engine/render/drawable.h"

namespace {
constexpr engine::Color kRed{1, 0.1f, 0.1f, 1};
constexpr int kStarUses = 1000000;  // enough stars for any fight
}  // namespace

void BossScript::KeepNormalLook() {
  if (engine::Drawable* look = body.Get(); look && !normalMat) normalMat = look->sharedMaterial;
}

void BossScript::SetBodyColor(engine::Color c) {
  if (engine::Drawable* look = body.Get()) look->material().color = c;
}

void BossScript::SetBodyLook(const std::shared_ptr<engine::Material>& look) {
  if (engine::Drawable* drawn = body.Get(); drawn && look) drawn->SetMaterial(look);
}

engine::Routine BossScript::Flash(int steps) {
  SetBodyColor(kRed);
  // With steps = 3 the body turns red, mildRed and red at 0.2, 0.4 and 0.6 s, so the first red
  // lasts two steps. The last red is replaced by mildRed at once, as no wait follows it.
  for (int i = 0; i < steps; ++i) {
    co_await engine::WaitForSeconds{kFlashStep};
    SetBodyColor(i % 2 == 0 ? kRed : mildRed);
  }
  SetBodyColor(mildRed);
  SetBodyLook(normalMat);
}

void BossScript::Face(EnemyActions& body, int direction) {
  body.currentDirection = direction;
  body.TurnToDir(direction);
  if (UnitAnimator* anim = body.animator.Get()) anim->SetDirection(static_cast<DIRECTION>(direction));
}

void BossScript::FaceTarget(EnemyActions& body) {
  const engine::GameObject* target = body.target.Get();
  if (!target) return;
  // A target at the same x counts as lying towards positive x, so the direction is never 0.
  Face(body, target->transform().position().x >= body.transform().position().x ? 1 : -1);
}

std::shared_ptr<Weapon> BossScript::Star(const EnemyActions& body) {
  auto star = std::make_shared<Weapon>();
  star->weaponName = "Shuriken";
  star->isThrowWeapon = star->isShootWeapon = true;
  star->timesToUse = kStarUses;
  star->damageObject = DamageObject(body.bulletDamage, &body.gameObject());
  star->damageObject.animTrigger = "ThrowShuriken";
  return star;
}

void BossScript::PlayHere(const char* sound) const {
  GlobalAudioPlayer::PlaySFXAtPosition(sound, transform().position());
}
