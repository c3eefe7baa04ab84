#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_recipe.h"

namespace engine {

// Turns recipes into clips. The same recipe always gives the same samples.
class SoundSynth {
 public:
  explicit SoundSynth(int sampleRate = SoundClip::kDefaultRate) : sampleRate_(sampleRate) {}

  SoundClip Render(const SoundRecipe& recipe) const;
  // One pass of the loop; the device repeats it.
  SoundClip Render(const MusicRecipe& recipe) const;

  // Reads audio/sounds.json and audio/music.json under dataDir and loads every clip into the
  // device (making none for a device that keeps no clips); logs every problem, one line each (a bad
  // entry is left out, the others are still made), and returns how many clips were read.
  int LoadInto(AudioDevice& device, const std::string& dataDir) const;

  // The pitch of a note name such as "A4" (440 Hz), "C#5" or "Bb2"; false when it is not one.
  static bool NoteFrequency(std::string_view note, float& hz);

 private:
  int sampleRate_;
};

}  // namespace engine
