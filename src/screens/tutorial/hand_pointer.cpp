/*
 * Drives the pointer's fade by running t from 1 down to 0 and starting over while HandActive is
 * set.
 */
#include "screens/tutorial/hand_pointer.h"

#include "core/audio/global_audio_player.h"
#include "engine/core/clock.h"
#include "engine/ui/graphic.h"

void HandPointer::Start() {
  if (engine::Graphic* hand = sprite.Get()) hand->SetEnabled(false);
}

void HandPointer::Update() {
  const bool started = engine::Time::GameTime() > startTime;
  if (t <= 0 || !started) {
    Show(false, 0);
  } else {
    // At speed 0.8, half a second takes t from 1 to 0.6, and the curve is read at 0.4.
    t -= engine::Time::DeltaTime() * speed;
    Show(true, alphaCurve.Evaluate(1 - t));
  }
  // Tested after the countdown, so the next pulse begins in the frame the last one ends, with no
  // hidden frame between them.
  if (HandActive && t <= 0 && started) {
    t = 1;
    if (!sfx.empty()) GlobalAudioPlayer::PlaySFX(sfx);
  }
}

void HandPointer::ActivateHandPointer() {
  HandActive = true;
  startTime = static_cast<float>(engine::Time::GameTime()) + delayBeforeStart;
}

void HandPointer::DeActivateHandPointer() { HandActive = false; }

void HandPointer::Show(bool on, float alpha) {
  for (engine::Graphic* graphic : {sprite.Get(), childSprite.Get()}) {
    if (!graphic) continue;
    graphic->SetEnabled(on);
    if (on) graphic->SetColor({1, 1, 1, alpha});
  }
}
