/*
 * Plays the game's music and one-shot sounds through the world's audio device, from a single
 * object that survives scene changes. Sounds are looked up in a clip table and given to the first
 * idle source of a fixed pool, while music is one track at a time. Volumes are read from the saved
 * constants, so code that changes those must call the matching update method for music or playing
 * effects to follow. Without a device the methods still keep their own state but play nothing.
 */
#include "core/audio/audio_manager.h"

#include <algorithm>

#include "combat/hero/player_movement.h"
#include "core/flow/game_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"

namespace {
using S = AudioManager::AllSounds;

// The rows stand in the order of AllSounds, because the enum value is the index: MALEHURT is 9 and
// picks the tenth row. A sound added to the enum needs its row at the same place, and a silent
// one, such as BUTTON or OTHER, keeps an empty row so that those after it do not shift.
const std::vector<std::string>& Table(S sound) {
  static const std::vector<std::vector<std::string>> clips = {
      {"maleDeath1", "maleDeath2"},
      {"femaleDeath1", "femaleDeath2"},
      {"coinCollect"},
      {"gemCollect"},
      {"death"},
      {"lifeCollect"},
      {"revive"},
      {"boost"},
      {},
      {"maleHurt1", "maleHurt2", "maleHurt3"},
      {"femaleHurt1", "femaleHurt2", "femaleHurt3"},
      {"defend"},
      {"woodCrateDestroy"},
      {"metalCrateDestroy"},
      {"purchase"},
      {"treasureChest"},
      {"chestOpenReward"},
      {"uiButton"},
      {"confirmButton"},
      {"errorPopup"},
      {"metalCrate_hit_player_or_enemy"},
      {"maleCratePickup"},
      {"femaleCratePickup"},
      {"bomberBlast"},
      {"playerChat"},
      {"enemyChat"},
      {"chapterEnd"},
      {"dailyReward"},
      {"dailyRewardCollect"},
      {"freeMysteryBox"},
      {"gemsStoresCollect"},
      {"goldStoresCollect"},
      {"medalUnlockReward"},
      {"punch"},
      {"kick"},
      {"upgrade"},
      {"grenadeThrow"},
      {},
  };
  return clips[static_cast<size_t>(sound)];
}

// Sounds whose source is turned down to half right after the clip starts.
bool HalvedAfterStart(S s) { return s == S::MALEHURT || s == S::FEMALEHURT || s == S::METALCRATE_HIT_PLAYER_OR_ENEMY; }
}  // namespace

const std::vector<std::string>& AudioManager::ClipsOf(AllSounds sound) { return Table(sound); }

std::vector<std::string> AudioManager::AllClipNames() {
  // These repeat the default values of the three music fields, so a renamed track has to be
  // changed in both places.
  std::vector<std::string> names = {"mainMenuMusic", "inGameMusic", "bossFightMusic"};
  for (int i = 0; i < kSoundCount; ++i)
    for (const auto& clip : Table(static_cast<S>(i))) names.push_back(clip);
  return names;
}

engine::AudioDevice* AudioManager::Device() const {
  return engine::World::Current().Service<engine::AudioDevice>();
}

void AudioManager::Awake() {
  // A second manager, for example from a scene loaded again, removes itself before it touches the
  // shared handle, so the first one and its music state stay in charge.
  if (instance && instance.Get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void AudioManager::Start() {
  UpdateMusicVolume();
  UpdateSFXVolume();
}

void AudioManager::Update() {
  // Following comes first so that the listener gets this frame's position and not the last one.
  FollowTarget();
  if (auto* device = Device()) device->SetListenerPosition(transform().position());
}

void AudioManager::FollowTarget() {
  const GameManager* level = GameManager::instance.Get();
  // Outside a level, or once it is over, the manager stays where it last was.
  if (!level || level->gameOver) return;
  if (!target) {
    if (auto* hero = engine::World::Current().FindObjectOfType<PlayerMovement>()) target = &hero->gameObject();
    // The frame that finds the hero only stores it; following begins with the next update.
    return;
  }
  transform().SetPosition(target->transform().position());
}

void AudioManager::UpdateMusicVolume() {
  // A saved volume of 0.8 becomes 0.2, while 0.1 stays 0.1. The clamped value is kept even while
  // music is off, so switching it on again restores the right level.
  musicVolume_ = std::clamp(GameConstants::MusicVolume.Get(), 0.0f, 0.2f);
  if (auto* device = Device()) device->SetMusicVolume(musicEnabled_ ? musicVolume_ : 0.0f);
}

void AudioManager::UpdateSFXVolume() {
  auto* device = Device();
  for (auto& source : oneShot_) {
    source.volume = GameConstants::SFXVolume.Get();
    // A voice of 0 means that the source has not played anything yet.
    if (device && source.voice) device->SetEffectVolume(source.voice, source.volume);
  }
}

void AudioManager::PlayMusic(AllMusics music) {
  const std::string* clip = nullptr;
  switch (music) {
    case AllMusics::MAINMENU:
      clip = &mainMenuMusic;
      break;
    case AllMusics::INGAME:
      clip = &inGameMusic;
      break;
    case AllMusics::BOSSFIGHT:
      clip = &bossFightMusic;
      break;
  }
  // Asking for the current track again leaves it running instead of restarting it, so scenes can
  // request their music freely.
  if (!clip || *clip == currentMusic_) return;
  currentMusic_ = *clip;
  if (auto* device = Device()) device->PlayMusic(currentMusic_, true);
}

void AudioManager::PlayOneShot(AllSounds sound) {
  engine::AudioDevice* device = Device();
  // A source is free if it never played, if its voice has ended, or if there is no device to ask.
  auto free = std::find_if(oneShot_.begin(), oneShot_.end(),
                           [&](const Source& s) { return !s.voice || !device || !device->IsPlaying(s.voice); });
  if (free == oneShot_.end()) return;  // every source is busy: the sound is dropped
  const float sfx = GameConstants::SFXVolume.Get();
  free->volume = sfx;
  const auto& clips = Table(sound);
  if (clips.empty()) return;
  // Death cries start at four fifths of the effects volume: 0.4 when the saved value is 0.5.
  if (sound == S::MALEDEATH || sound == S::FEMALEDEATH) free->volume = sfx * 0.8f;
  // The upper bound is the list's size and has to be exclusive for the index to stay inside the
  // list.
  const std::string& clip =
      clips.size() == 1 ? clips[0] : clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
  if (!device) return;
  engine::EffectParams params;
  params.volume = free->volume;
  free->voice = device->PlayEffect(clip, params);
  // The clip starts at the full effects volume and is lowered through its voice, which exists only
  // after PlayEffect: from 0.5 to 0.25, for example.
  if (HalvedAfterStart(sound)) {
    free->volume = sfx * 0.5f;
    device->SetEffectVolume(free->voice, free->volume);
  }
}

void AudioManager::UpdateMusicSpeed(float speed) {
  if (auto* device = Device()) device->SetMusicSpeed(speed);
}

void AudioManager::PauseMusicSfx(bool pause) {
  auto* device = Device();
  if (!device) return;
  if (pause) device->PauseAll();
  else device->ResumeAll();
}

void AudioManager::StartStopMusic(bool start) {
  // Stopping only mutes: the track keeps its place in the device, and a track requested meanwhile
  // is started silently.
  musicEnabled_ = start;
  UpdateMusicVolume();
}
