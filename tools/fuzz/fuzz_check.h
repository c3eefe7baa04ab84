#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the run when a property of the code under test does not hold, naming it, so that libFuzzer
// keeps the input that broke it.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "broken property: %s\n", property);
  std::abort();
}
