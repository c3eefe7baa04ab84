#pragma once

#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {
class Slider;
class UiImage;
class UiText;
}  // namespace engine

// One stat's row in the characters view: the current-value bar with the next-value bar behind it,
// the value, the increment and the price, and the upgrade button.
struct GarageStatRow {
  engine::Handle<engine::Slider> sliderCurrent, sliderUpgrade;
  engine::Handle<engine::UiImage> fillImage;  // the current-value bar's fill
  engine::Handle<engine::UiText> valueText, incrementText, costText;
  engine::Handle<engine::GameObject> upgradeButton, barGroup, incrementGroup;
};
