#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of physics layers 0..31 as a bit mask, and the table of layer names. Every world starts
// with layer 0 named "Default" and the others unnamed; the game names its layers at boot.
struct LayerMask {
  static constexpr int kLayerCount = 32;
  static constexpr int kEverything = ~0;

  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  constexpr operator int() const { return value; }
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(value) >> layer & 1u) != 0;
  }

  // The layer with that name, or -1.
  static int NameToLayer(std::string_view name);
  // The name of a layer, or "" when it has none.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Names a layer (start-up data); an empty name clears it. Out-of-range layers are ignored.
  static void SetLayerName(int layer, std::string_view name);
};

}  // namespace engine
