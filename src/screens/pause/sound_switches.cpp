/*
 * Flips the saved effects and music volumes and derives the off marks from them. Both toggles
 * share one helper and differ only in the volume and the method that applies it. RefreshMarks is a
 * separate step, which callers run after a toggle returns true.
 */
#include "screens/pause/sound_switches.h"

#include "core/audio/audio_manager.h"
#include "core/audio/audio_player.h"
#include "core/audio/global_audio_player.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "screens/hub/ui_game.h"

namespace {
constexpr float kOffVolume = 0.05f;

void Show(const engine::Handle<engine::GameObject>& mark, bool show) {
  if (mark) mark->SetActive(show);
}
// Only exactly 1 counts as on: 1 gives 0, while 0 and 0.4 both give 1.
float Toggled(float volume) { return volume == 1 ? 0.0f : 1.0f; }
}  // namespace

void SoundSwitches::RefreshMarks(const engine::Handle<engine::GameObject>& sfxMark,
                                 const engine::Handle<engine::GameObject>& musicMark) {
  Show(sfxMark, GameConstants::SFXVolume <= kOffVolume);
  Show(musicMark, GameConstants::MusicVolume <= kOffVolume);
}

namespace {
bool Toggle(const SavedFloat& volume, void (AudioManager::*apply)()) {
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return false;
  UIGame::PlayButtonEffect();
  // Saved before apply runs: apply takes no argument, so the new volume has to be in place
  // already.
  volume = Toggled(volume);
  (audio->*apply)();
  if (AudioPlayer* player = GlobalAudioPlayer::audioPlayer.Get()) player->UpdateVolume();
  return true;
}
}  // namespace

bool SoundSwitches::ToggleEffects() {
  return Toggle(GameConstants::SFXVolume, &AudioManager::UpdateSFXVolume);
}
bool SoundSwitches::ToggleMusic() {
  return Toggle(GameConstants::MusicVolume, &AudioManager::UpdateMusicVolume);
}
