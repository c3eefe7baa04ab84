/*
 * Renders recipes to 16-bit clips by adding voices into a float mix buffer and converting it once
 * at the end. Both Render functions size the buffer first, then call AddVoice for each layer or
 * note, which shapes a waveform with Envelope, and finish in ToClip. Noise is seeded from the
 * recipe's name and the voice's place in it, so results repeat exactly while voices differ.
 * LoadInto reads both recipe files, renders for devices that keep clips and logs the collected
 * errors last.
 */
#include "engine/audio/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/data_file.h"

namespace engine {

namespace {

constexpr float kEdgeFade = 0.004f;  // seconds faded in and out at clip edges, against clicks

// A small deterministic noise source, so a recipe always sounds the same.
class NoiseSource {
 public:
  // The + 1 keeps seed 0 from giving state 0, which the shifts and xors in Next could never leave.
  explicit NoiseSource(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  // Scrambles the state with three xor-shifts, then scales the 32-bit value to -1..1.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

// Loudness at t seconds into a voice. With attack 0.01 and decay 0.1, t = 0.06 gives 1 - 0.05 /
// 0.1 = 0.5. The last kEdgeFade seconds are scaled down as well, so a voice with decay 0 still
// ends without a jump.
float Envelope(float t, float attack, float decay, float length) {
  float amp = attack > 0 && t < attack ? t / attack : 1;
  if (decay > 0 && t >= attack) amp = std::max(0.0f, 1 - (t - attack) / decay);
  const float tail = length - t;
  if (tail < kEdgeFade) amp *= std::max(0.0f, tail / kEdgeFade);
  return amp;
}

// Adds one voice of `length` seconds at `start` seconds into the mix buffer.
void AddVoice(std::vector<float>& mix, int rate, const SoundLayer& layer, float start, float length,
              uint32_t seed) {
  NoiseSource noise(seed);
  const size_t first = static_cast<size_t>(start * rate);
  // Cuts the voice to the room left in the buffer, so rounding of start and length cannot write
  // past its end; a start beyond the end gives no samples.
  const size_t count =
      std::min(static_cast<size_t>(length * rate), mix.size() > first ? mix.size() - first : 0);
  const float ratio = layer.endFrequency / layer.startFrequency;
  double phase = 0;
  float held = noise.Next();
  for (size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / rate;
    // An equal share of time multiplies the pitch by an equal factor: from 440 to 880 Hz the
    // halfway point is about 622 Hz, not 660.
    const float frequency = layer.startFrequency * std::pow(ratio, length > 0 ? t / length : 0);
    const double before = phase;
    // Phase counts cycles in 0..1 and is summed sample by sample, so the wave stays continuous
    // while the frequency sweeps.
    phase += frequency / rate;
    phase -= std::floor(phase);
    float value = 0;
    switch (layer.waveform) {
      case Waveform::Sine:
        value = static_cast<float>(std::sin(phase * 2 * std::numbers::pi));
        break;
      case Waveform::Square:
        value = phase < 0.5 ? 1.0f : -1.0f;
        break;
      case Waveform::Saw:
        value = static_cast<float>(phase * 2 - 1);
        break;
      case Waveform::Noise:
        // Phase drops below its last value only when a cycle wraps, so a new noise value is drawn
        // once per cycle and held in between.
        if (phase < before) held = noise.Next();
        value = held;
        break;
    }
    mix[first + i] += value * layer.volume * Envelope(t, layer.attack, layer.decay, length);
  }
}

SoundClip ToClip(std::string name, int rate, const std::vector<float>& mix) {
  SoundClip clip;
  clip.name = std::move(name);
  clip.sampleRate = rate;
  clip.samples.reserve(mix.size());
  // Voices are summed without a limit, so the clamp is what keeps loud overlaps from overflowing
  // 16 bits.
  for (float v : mix)
    clip.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767)));
  return clip;
}

// An FNV-1a hash of the name, offset by the index so that voices of one recipe get different
// noise.
uint32_t Seed(std::string_view name, size_t index) {
  uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return hash + static_cast<uint32_t>(index) * 7919u;
}

}  // namespace

bool SoundSynth::NoteFrequency(std::string_view note, float& hz) {
  static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return false;
  int semitone = semitones[note[0] - 'A'];
  size_t at = 1;
  if (note[at] == '#' || note[at] == 'b') semitone += note[at++] == '#' ? 1 : -1;
  // Exactly one octave digit, 0 to 8, must end the name. The length tests come first so that "C#"
  // is refused before note[at] is read.
  if (at >= note.size() || at + 1 < note.size() || note[at] < '0' || note[at] > '8') return false;
  // A4 gives 12 * 5 + 9 = 69, hence 440 Hz; Bb2 gives 12 * 3 + 10 = 46, about 116.5 Hz.
  const int midi = 12 * (note[at] - '0' + 1) + semitone;
  hz = 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
  return true;
}

SoundClip SoundSynth::Render(const SoundRecipe& recipe) const {
  std::vector<float> mix(static_cast<size_t>(recipe.duration * sampleRate_));
  AddVoice(mix, sampleRate_, recipe.voice, 0, recipe.duration, Seed(recipe.name, 0));
  for (size_t i = 0; i < recipe.layers.size(); ++i) {
    const SoundLayer& layer = recipe.layers[i];
    AddVoice(mix, sampleRate_, layer, layer.delay, recipe.duration - layer.delay, Seed(recipe.name, i + 1));
  }
  return ToClip(recipe.name, sampleRate_, mix);
}

SoundClip SoundSynth::Render(const MusicRecipe& recipe) const {
  const float beat = 60.0f / recipe.tempo;
  float loop = 0;
  // The longest track sets the loop: 16 notes of 0.5 beats at tempo 120 last 4 seconds.
  for (const MusicTrack& track : recipe.tracks)
    loop = std::max(loop, track.notes.size() * track.stepBeats * beat);
  std::vector<float> mix(static_cast<size_t>(loop * sampleRate_));
  for (size_t t = 0; t < recipe.tracks.size(); ++t) {
    const MusicTrack& track = recipe.tracks[t];
    const float step = track.stepBeats * beat;
    const size_t steps = static_cast<size_t>(std::lround(loop / step));
    for (size_t s = 0; s < steps;) {
      const std::string& note = track.notes[s % track.notes.size()];
      // Joins the "-" steps that follow into one longer voice, so "C4", "-", "." sounds for two
      // steps and rests for one. The index wraps, so a hold at the start of a track extends its
      // last note when the track repeats.
      size_t length = 1;
      while (s + length < steps && track.notes[(s + length) % track.notes.size()] == "-") ++length;
      SoundLayer voice{track.waveform, 0, 0, track.attack, track.decay, track.volume, 0};
      // A rest, or a "-" with no note before it, fails here and adds no voice, but its steps still
      // pass.
      if (NoteFrequency(note, voice.startFrequency)) {
        voice.endFrequency = voice.startFrequency;
        AddVoice(mix, sampleRate_, voice, s * step, length * step, Seed(recipe.name, t * 100003 + s));
      }
      s += length;
    }
  }
  return ToClip(recipe.name, sampleRate_, mix);
}

int SoundSynth::LoadInto(AudioDevice& device, const std::string& dataDir) const {
  int loaded = 0;
  std::vector<std::string> errors;
  const bool keeps = device.KeepsClips();
  for (const SoundRecipe& recipe : LoadSoundRecipes(dataDir + "/audio/sounds.json", errors)) {
    if (keeps) device.LoadClip(Render(recipe));
    ++loaded;
  }
  for (const MusicRecipe& recipe : LoadMusicRecipes(dataDir + "/audio/music.json", errors)) {
    if (keeps) device.LoadClip(Render(recipe));
    ++loaded;
  }
  LogDataErrors(errors);
  return loaded;
}

}  // namespace engine
