#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

// The game's persistent audio service: one of three music tracks and the enumerated sounds of the
// interface and the fight, on a fixed set of one-shot sources, at the saved volumes.
class AudioManager : public engine::Component {
 public:
  enum class AllMusics { MAINMENU = 0, INGAME = 1, BOSSFIGHT = 2 };
  enum class AllSounds {
    MALEDEATH, FEMALEDEATH, COIN_COLLECT, GEM_COLLECT, DEATH, LIFE_COLLECT, REVIVE, BOOST, BUTTON,
    MALEHURT, FEMALEHURT, DEFEND, WOODCRATE_DESTROY, METALCRATE_DESTROY, PURCHASE, TREASURE_CHEST,
    CHEST_OPENED, UIBUTTON, CONFIRMBUTTON, ERRORPOPUP, METALCRATE_HIT_PLAYER_OR_ENEMY, MALE_CRATE_PICKUP,
    FEMALE_CRATE_PICKUP, BOMBER_BLAST, PLAYER_CHAT, ENEMY_CHAT, CHAPTER_END, DailyReward,
    DailyRewardCollect, FreeMysteryBox, GemsStoresCollect, GoldStoresCollect, MedalUnlockReward, Punch,
    Kick, Upgrade, granadeThrow, OTHER
  };
  static constexpr int kSoundCount = static_cast<int>(AllSounds::OTHER) + 1;
  static constexpr int kOneShotSources = 4;

  // A one-shot source: the voice it plays and the volume it is set to.
  struct Source {
    engine::VoiceId voice = 0;
    float volume = 1;
  };

  static inline engine::Handle<AudioManager> instance;

  // What the manager follows in a level, so that its sources sit where the hero is; found each level.
  engine::Handle<engine::GameObject> target;

  std::string mainMenuMusic = "mainMenuMusic";
  std::string inGameMusic = "inGameMusic";
  std::string bossFightMusic = "bossFightMusic";
  // The clip names each sound draws from; empty for the silent ones.
  static const std::vector<std::string>& ClipsOf(AllSounds sound);
  // Every clip name the manager may play, for the data check.
  static std::vector<std::string> AllClipNames();

  void Awake() override;
  void Start() override;
  // In a level that is not over: follows `target` (the hero, found when empty); then the listener
  // takes the manager's position.
  void Update() override;

  void PlayMusic(AllMusics music);
  void PlayOneShot(AllSounds sound);
  // Music volume := saved music volume, never louder than 0.2.
  void UpdateMusicVolume();
  // Every one-shot source := saved effects volume.
  void UpdateSFXVolume();
  void UpdateMusicSpeed(float speed);
  void PauseMusicSfx(bool pause);
  void StartStopMusic(bool start);

  const std::string& currentMusic() const { return currentMusic_; }
  float musicVolume() const { return musicVolume_; }
  const std::array<Source, kOneShotSources>& oneShot() const { return oneShot_; }

 private:
  engine::AudioDevice* Device() const;
  void FollowTarget();
  std::array<Source, kOneShotSources> oneShot_{};
  std::string currentMusic_;
  float musicVolume_ = 0.2f;
  bool musicEnabled_ = true;
};
