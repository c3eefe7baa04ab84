/*
 * Supplies the hero's side of a knockdown: KnockdownFlight::Run is given a FlightBody, whose
 * methods start the throw, report on the body's motion and set the animation and state for each
 * phase. The struct stores no progress of its own; it reads and changes the hero directly, so the
 * hero has to outlive the routine.
 */
#include "combat/hero/player_combat.h"
#include "combat/hero/player_movement.h"
#include "combat/units/knockdown_flight.h"
#include "combat/units/unit_animator.h"
#include "core/audio/global_audio_player.h"
#include "engine/physics/rigidbody.h"

// The hero is thrown by velocity requests, lies KnockdownTimeout seconds and gets up in
// KnockdownStandUpTime; knocked stays set until GoToIdle, 2 s after the blow.
struct PlayerCombat::FlightBody {
  PlayerCombat& hero;

  float X() const { return hero.transform().position().x; }
  void Begin() {
    // While this is set CheckForHit returns at once. Cancelling GoToIdle first makes a second blow
    // restart the 2 s instead of being cut short by the first one's timer.
    hero.knocked = true;
    hero.CancelInvoke("GoToIdle");
    hero.Invoke("GoToIdle", 2);
    hero.SetState(UNITSTATE::KNOCKDOWN);
    if (hero.animator) hero.animator->StopAllCoroutines();
  }
  void Face(int dir) {
    hero.currentDirection = static_cast<DIRECTION>(dir);
    hero.TurnToDir(hero.currentDirection);
    if (PlayerMovement* movement = hero.playerMovement.Get()) {
      // An interrupted jump must not stay marked as running, or PlayerMovement would still treat
      // the coming touchdown as its landing.
      movement->jumpInProgress = false;
      movement->SetDirection(hero.currentDirection);
    }
    Trigger("KnockDown_Up");
  }
  bool Launch(int dir, int) {
    if (!hero.IsGrounded()) return false;
    // The throw goes against dir: with a KnockbackForce of 5 and dir 1, the x speed is -4. A hero
    // already off the ground is not launched.
    hero.SetVelocity(
        {hero.KnockbackForce * 0.8f * static_cast<float>(-dir), hero.KnockdownUpForce * 0.9f, 0});
    return true;
  }
  // Without a body this is false, so a wait for the top has nothing to wait for.
  bool Rising() const { return hero.rb && hero.rb->velocity().y >= 0; }
  KnockdownFlight::TopWait Top() {
    Trigger("KnockDown_Down");
    return hero.isGrounded ? KnockdownFlight::TopWait::None : KnockdownFlight::TopWait::EndOfFrame;
  }
  void Fall() {
    if (!hero.animator) return;
    // A kick cut off by the blow leaves its trigger and flag behind; both are cleared before the
    // landing animation is requested.
    hero.animator->RemoveTriggerNow("JumpKick");
    hero.animator->SetAnimatorBool("JumpKickActive", false);
    Trigger("KnockDown_End");
  }
  bool OnGround() { return hero.IsGrounded(); }
  void Landed() {
    Trigger("KnockDown_End");
    if (hero.animator) hero.animator->ShowDustEffectLand();
    if (!hero.dropSFX.empty())
      GlobalAudioPlayer::PlaySFXAtPosition(hero.dropSFX, hero.transform().position());
  }
  engine::Vector3 Velocity() const { return hero.rb ? hero.rb->velocity() : engine::Vector3::zero(); }
  bool HasBody() const { return static_cast<bool>(hero.rb); }
  bool SlidesOnFrames() const { return false; }
  void Slide(engine::Vector3 landing, float t) {
    // Needs a body, which HasBody reports. The present vertical speed is handed on so that the
    // slide does not replace the fall.
    const float vy = hero.rb->velocity().y;
    hero.SetVelocity(KnockdownFlight::SlideVelocity(landing, vy, {0, vy, 0}, t));
  }
  void Rest() { hero.SetVelocity(engine::Vector3::zero()); }
  float RestSeconds() const { return hero.KnockdownTimeout; }
  void StandUp() {
    if (hero.animator) {
      hero.animator->SetAnimatorTrigger("StandUp");
      hero.animator->RemoveTriggerNow("StandUp");
    }
    hero.SetState(UNITSTATE::STANDUP);
  }
  float GetUpSeconds() const { return hero.KnockdownStandUpTime; }
  void Stood() { hero.SetState(UNITSTATE::IDLE); }

 private:
  void Trigger(const char* name) {
    if (hero.animator) hero.animator->SetAnimatorTrigger(name);
  }
};

engine::Routine PlayerCombat::KnockDownSequence(engine::Handle<engine::GameObject> inflictor) {
  return KnockdownFlight::Run(FlightBody{*this}, inflictor);
}
