#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: mono 16-bit samples at a sample rate.
struct SoundClip {
  static constexpr int kDefaultRate = 44100;

  std::string name;
  int sampleRate = kDefaultRate;
  std::vector<int16_t> samples;

  // Length in seconds.
  float Length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

}  // namespace engine
