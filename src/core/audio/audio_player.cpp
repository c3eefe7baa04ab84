/*
 * Plays named effects from a list read from data, either flat or as objects placed in the world.
 * ReadAudioList fills the list and checks the clips; a play call then goes through the whole list,
 * so several items sharing a name sound together. A positional effect gets its own object with a
 * PositionalSound, which moves the voice along and cleans up after it. The player registers itself
 * with GlobalAudioPlayer on waking, which is how other code reaches it.
 */
#include "core/audio/audio_player.h"

#include "core/saves/game_constants.h"
#include "core/flow/game_settings.h"
#include "core/audio/global_audio_player.h"
#include "engine/audio/audio_device.h"
#include "engine/core/data_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/scene/assets.h"

namespace {
engine::AudioDevice* Device() { return engine::World::Current().Service<engine::AudioDevice>(); }

// Needs at least one clip, as an empty list has no valid index; ReadItem reports entries that have
// none.
const std::string& DrawClip(const AudioItem& item) {
  return item.clip[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(item.clip.size())))];
}

bool ReadItem(engine::DataReader& r, AudioItem& item, const std::set<std::string>& clips) {
  r.Text("name", item.name);
  r.Optional("volume", item.volume, 0.0f, 1.0f);
  r.Optional("MinTimeBetweenCall", item.MinTimeBetweenCall, 0.0f, 60.0f);
  r.Optional("loop", item.loop);
  // Emptiness is checked only once the list itself has been read.
  if (r.Text("clip", item.clip) && item.clip.empty()) r.Error("clip", "needs at least one clip");
  for (std::size_t i = 0; i < item.clip.size(); ++i)
    if (!clips.contains(item.clip[i]))
      r.Error("clip", i, engine::Str("no sound is made under the name '", item.clip[i], "'"));
  return r.Finish();
}
}  // namespace

bool ReadAudioList(engine::DataReader& r, std::vector<AudioItem>& list, const std::set<std::string>& clips) {
  // Each entry gets its own reader, so an error in one entry rejects that entry and not its
  // neighbours.
  r.ArrayKeepingGood(
      "AudioList", list,
      [&](engine::DataReader& entry, AudioItem& item) { return ReadItem(entry, item, clips); },
      engine::Presence::Required);
  return r.Finish();
}

void AudioPlayer::Awake() {
  GlobalAudioPlayer::audioPlayer = this;
  UpdateVolume();
}

void AudioPlayer::OnDestroy() {
  // Clears the shared handle only if it still points here; a newer player that has already taken
  // it over stays registered.
  if (GlobalAudioPlayer::audioPlayer.Get() == this) GlobalAudioPlayer::audioPlayer.Reset();
}

void AudioPlayer::UpdateVolume() {
  if (auto settings = engine::Assets::Load<GameSettings>("GameSettings")) {
    // The asset is shared data; the saved volumes are written into a copy that replaces it.
    auto updated = std::make_shared<GameSettings>(*settings);
    updated->MusicVolume = GameConstants::MusicVolume.Get();
    updated->SFXVolume = GameConstants::SFXVolume.Get();
    engine::Assets::Register<GameSettings>("GameSettings", updated);
  }
  musicVolume = GameConstants::MusicVolume.Get();
  sfxVolume = GameConstants::SFXVolume.Get();
  auto* device = Device();
  for (auto* sound : gameObject().GetComponentsInChildren<PositionalSound>(true))
    if (device && sound->voice) device->SetEffectVolume(sound->voice, sfxVolume);
}

void AudioPlayer::playSFX(std::string_view name) {
  bool found = false;
  for (const auto& item : AudioList) {
    if (item.name != name) continue;
    found = true;
    engine::EffectParams flat;
    flat.volume = sfxVolume;
    flat.loop = item.loop;
    // The voice is not kept, so a flat effect cannot be moved, stopped or made louder or quieter
    // from here later.
    if (auto* device = Device()) device->PlayEffect(DrawClip(item), flat);
  }
  if (!found) engine::Log::Info(engine::Str("no sfx found with name: ", name));
}

void AudioPlayer::playSFXAtPosition(std::string_view name, engine::Vector3 position) {
  // Without a given parent, the sound object goes under the root of the player's own hierarchy.
  playSFXAtPosition(name, position, &transform().root().gameObject());
}

void AudioPlayer::playSFXAtPosition(std::string_view name, engine::Vector3 position, engine::GameObject* parent) {
  bool found = false;
  const double now = engine::Time::GameTime();
  for (auto& item : AudioList) {
    if (item.name != name) continue;
    found = true;
    // With a minimum of 0.5 s and a last play at 10.0, a call at 10.3 is refused and one at 10.6
    // plays. The refusal ends the whole call, so later items of the same name are not tried
    // either. The initial time of -1e9 lets the first call through.
    if (now - item.lastTimePlayed < item.MinTimeBetweenCall) return;
    item.lastTimePlayed = now;
    const std::string& clip = DrawClip(item);
    engine::GameObject* object = engine::GameObject::Create(std::string(name), parent);
    object->transform().SetPosition(position);
    auto* sound = object->AddComponent<PositionalSound>();
    sound->loop = item.loop;
    engine::EffectParams positional;
    // The item's volume scales the player's: 0.5 of 0.8 gives 0.4.
    positional.volume = item.volume * sfxVolume;
    positional.loop = item.loop;
    positional.position = position;
    positional.minDistance = 4;
    if (auto* device = Device()) sound->voice = device->PlayEffect(clip, positional);
  }
  if (!found) engine::Log::Info(engine::Str("no sfx found with name: ", name));
}

void AudioPlayer::playMusic(std::string_view) {}

void PositionalSound::Update() {
  auto* device = Device();
  if (!device || !voice || !device->IsPlaying(voice)) {
    // A one-shot object goes as soon as its voice has ended or if it never got one. A looping one
    // stays until something else destroys it.
    if (!loop) engine::Destroy(&gameObject());
    return;
  }
  device->SetEffectPosition(voice, transform().position());
}

void PositionalSound::OnDestroy() {
  // Stops the voice with its object; otherwise a loop would play on with nothing left to control
  // it.
  if (auto* device = Device(); device && voice) device->StopEffect(voice);
}
