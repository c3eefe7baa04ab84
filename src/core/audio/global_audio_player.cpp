/*
 * Forwards effect requests to the registered AudioPlayer, so callers need no reference to it and
 * no check that one exists. PlaySFXOnStart uses the same route when its object starts.
 */
#include "core/audio/global_audio_player.h"

#include "engine/core/game_object.h"

void GlobalAudioPlayer::PlaySFX(std::string_view sfxName) {
  if (AudioPlayer* p = audioPlayer.Get(); p && !sfxName.empty()) p->playSFX(sfxName);
}

void GlobalAudioPlayer::PlaySFXAtPosition(std::string_view sfxName, engine::Vector3 position) {
  if (AudioPlayer* p = audioPlayer.Get(); p && !sfxName.empty()) p->playSFXAtPosition(sfxName, position);
}

void GlobalAudioPlayer::PlaySFXAtPosition(std::string_view sfxName, engine::Vector3 position,
                                          engine::GameObject* parent) {
  if (AudioPlayer* p = audioPlayer.Get(); p && !sfxName.empty()) p->playSFXAtPosition(sfxName, position, parent);
}

void GlobalAudioPlayer::PlayMusic(std::string_view) {}

void PlaySFXOnStart::Start() {
  // The sound is parented to this object, so it follows the object as it moves while the clip
  // plays.
  if (GlobalAudioPlayer::audioPlayer && !sfx.empty())
    GlobalAudioPlayer::PlaySFXAtPosition(sfx, transform().position(), &gameObject());
}
