#pragma once

#include "engine/core/component.h"

// The pool's developer key, beside the level's ObjectPool: in developer mode, 9 (top row) takes one
// floor coin from the pool, which leaves it where it lies.
class CoinDeveloperKey : public engine::Component {
 public:
  void Update() override;
};
