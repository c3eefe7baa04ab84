/*
 * Translates between layer names and layer numbers or bit masks through one name table per world.
 * Lookups go through NameToLayer, so GetMask shares its matching rules.
 */
#include "engine/physics/layer_mask.h"

#include <array>

#include "engine/core/per_world.h"

namespace engine {

namespace {

using NameTable = std::array<std::string, LayerMask::kLayerCount>;

NameTable DefaultNames() {
  NameTable names;
  names[0] = "Default";
  return names;
}

PerWorld<NameTable>& Names() {
  static PerWorld<NameTable> names(DefaultNames());
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so without this test an empty name would match the first
  // unnamed one.
  if (name.empty()) return -1;
  const NameTable& names = Names().Get();
  // With duplicate names the lowest layer wins.
  for (int i = 0; i < kLayerCount; ++i)
    if (names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names().Get()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  // Unsigned, so that shifting into bit 31 is well defined. Names on layers 0 and 3 give 1 | 8 =
  // 9.
  unsigned mask = 0;
  for (std::string_view n : names)
    if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
  if (layer < 0 || layer >= kLayerCount) return;
  Names().Get()[layer] = std::string(name);
}

}  // namespace engine
