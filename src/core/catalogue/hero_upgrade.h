#pragma once

#include <string>

#include "core/catalogue/hero_info.h"
#include "core/catalogue/portrait.h"
#include "engine/core/component.h"

// On a hero template: the hero's record and portrait. When the hero starts, its current stats are
// read from the saved levels.
class HeroUpgrade : public engine::Component {
 public:
  std::string description;
  HeroInfo myHeroInfo;
  Portrait avatar;

  void Start() override;
};
