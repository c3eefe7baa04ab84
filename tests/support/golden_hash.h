#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace testing_support {

// A hash of the states a scripted run goes through (FNV-1a over 64-bit words), for golden runs: the
// same run must end in the same hash, so any change in the behaviour it plays shows.
class GoldenHash {
 public:
  void Mix(uint64_t v) { h_ = (h_ ^ v) * 1099511628211ull; }
  void Mix(int v) { Mix(static_cast<uint64_t>(static_cast<int64_t>(v))); }
  void Mix(bool v) { Mix(static_cast<uint64_t>(v)); }
  // Mixes a length or position rounded to millimetres, so that rounding noise below that is not a change.
  void MixFloat(float f) { Mix(static_cast<uint64_t>(static_cast<int64_t>(std::lround(f * 1000)))); }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 1469598103934665603ull;
};

// "0x" and 16 hexadecimal digits.
inline std::string Hex(uint64_t v) {
  char text[19];
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(v));
  return text;
}

// The failure message of a golden run that ended elsewhere: what it got, and how to store that when
// the change in behaviour is intended.
inline std::string GoldenMismatch(const std::string& run, uint64_t actual, const char* constant,
                                  const char* file) {
  return run + " ended in another state (hash " + Hex(actual) +
         "). If the change in behaviour is intended, store the new hash: set " + constant + " in " + file +
         " to " + Hex(actual) + "ull.";
}

}  // namespace testing_support
