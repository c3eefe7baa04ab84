#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vector3.h"

namespace engine {
class DataReader;
class GameObject;
}  // namespace engine

// One named effect of the template audio player: clips to draw from, volume, loop, rate limit.
struct AudioItem {
  std::string name;
  float volume = 1.0f;
  float MinTimeBetweenCall = 0.0f;
  bool loop = false;
  std::vector<std::string> clip;
  double lastTimePlayed = -1e9;
};

// Fills the list of named effects from a data file's root object ({"AudioList": [...]}); an entry with
// a problem, or naming a clip not among clips, is reported and left out, the others are kept. True when
// nothing was wrong.
bool ReadAudioList(engine::DataReader& reader, std::vector<AudioItem>& list,
                   const std::set<std::string>& clips);

// Plays named sound effects, flat or at a position in the world; reached through GlobalAudioPlayer.
class AudioPlayer : public engine::Component {
 public:
  std::vector<AudioItem> AudioList;
  float musicVolume = 1.0f;
  float sfxVolume = 1.0f;

  void Awake() override;
  void OnDestroy() override;
  // Copies the saved volumes into the settings asset and into this player.
  void UpdateVolume();
  void playSFX(std::string_view name);
  void playSFXAtPosition(std::string_view name, engine::Vector3 position);
  // Creates a short-lived positional sound object under parent for every item of that name.
  void playSFXAtPosition(std::string_view name, engine::Vector3 position, engine::GameObject* parent);
  // Has no audible effect: the level music comes from the audio manager.
  void playMusic(std::string_view name);
};

// A positional sound: follows its object and removes the object when a non-looping clip ends.
class PositionalSound : public engine::Component {
 public:
  uint32_t voice = 0;
  bool loop = false;
  void Update() override;
  void OnDestroy() override;
};
