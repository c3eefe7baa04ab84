/*
 * Keeps axis values in a map held per world: Set writes to it and Get looks names up without
 * adding them.
 */
#include "engine/input/virtual_axes.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/core/mathf.h"
#include "engine/core/per_world.h"

namespace engine {

namespace {
PerWorld<std::map<std::string, float, std::less<>>> g_axes;
}

void VirtualAxes::Set(std::string_view name, float value) {
  // NaN must go before the clamp: its comparisons are false, so it could pass through.
  if (std::isnan(value)) value = 0;
  const float clamped = Mathf::Clamp(value, -1.0f, 1.0f);
  auto it = g_axes->find(name);
  if (it == g_axes->end())
    g_axes->emplace(std::string(name), clamped);
  else
    it->second = clamped;
}

float VirtualAxes::Get(std::string_view name) {
  auto it = g_axes->find(name);
  return it == g_axes->end() ? 0.0f : it->second;
}

}  // namespace engine
