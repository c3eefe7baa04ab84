#pragma once

#include "engine/core/color.h"

// The colours a hero's body is drawn in when it wears one costume.
struct Costume {
  engine::Color skin = engine::Color::FromBytes(224, 172, 130);
  engine::Color shirt = engine::Color::white();
  engine::Color trousers = engine::Color::FromBytes(40, 60, 110);
  engine::Color shoes = engine::Color::black();
  engine::Color hair = engine::Color::FromBytes(60, 40, 25);

  bool operator==(const Costume&) const = default;
};
