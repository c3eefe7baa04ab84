#pragma once

#include "core/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

// The garage's sounds and pops.
struct GarageEffects {
  // Plays a sound when the audio manager exists.
  static void Play(AudioManager::AllSounds sound) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayOneShot(sound);
  }
  // Stops the object's tweens and pops it from scale `from` to 1 in 0.3 s (out-back).
  static void Pop(engine::GameObject* object, float from) {
    if (!object) return;
    engine::Tweens::Current().Kill(object);
    object->transform().SetLocalScale({from, from, from});
    engine::Tweens::Current().Scale(object, 1, 0.3f).SetEase(engine::Ease::OutBack);
  }
};
