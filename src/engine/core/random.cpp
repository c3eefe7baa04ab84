/*
 * Expands one 64-bit seed into four 32-bit state words and steps them to produce integers and
 * floats. Each draw advances the shared state, so equal seeds give equal sequences only while the
 * calls come in the same order. The static Random functions hold no state and forward to the
 * current world's source.
 */
#include "engine/core/random.h"

#include "engine/core/world.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

SeededRandom::SeededRandom(uint64_t seed) {
  uint64_t x = seed;
  // The two outputs mix different counter values one-to-one, so a and b cannot both be zero; from
  // an all-zero state Next would return 0 forever.
  uint64_t a = SplitMix(x), b = SplitMix(x);
  s_[0] = static_cast<uint32_t>(a);
  s_[1] = static_cast<uint32_t>(a >> 32);
  s_[2] = static_cast<uint32_t>(b);
  s_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t SeededRandom::Next() {
  uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

// Keeps the top 24 bits, which a float holds exactly; dividing by 16777215 makes both 0 and 1
// reachable.
float SeededRandom::Value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1); }

int SeededRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened to 64 bits because the span of two ints can exceed an int. Range(-2, 3) has span 5; a
  // draw of 13 leaves 3 and returns 1.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float SeededRandom::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() { return World::Current().random().Value(); }
int Random::Range(int minInclusive, int maxExclusive) {
  return World::Current().random().Range(minInclusive, maxExclusive);
}
float Random::Range(float min, float max) { return World::Current().random().Range(min, max); }

// Draws points in the enclosing cube until one falls within the sphere, which about half do, so
// the number of draws varies. After 64 misses it settles for the centre.
Vector3 Random::InsideUnitSphere() {
  for (int i = 0; i < 64; ++i) {
    Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
  return Vector3::zero();
}

}  // namespace engine
