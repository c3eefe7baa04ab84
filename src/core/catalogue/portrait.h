#pragma once

#include "engine/core/color.h"

// The colours a hero's portrait is drawn from: a head and shoulders on a plain background.
struct Portrait {
  engine::Color background = engine::Color::gray();
  engine::Color skin = engine::Color::FromBytes(224, 172, 130);
  engine::Color hair = engine::Color::FromBytes(60, 40, 25);
  engine::Color shirt = engine::Color::white();

  bool operator==(const Portrait&) const = default;
};
