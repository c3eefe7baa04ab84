#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class GameObject;
}

// Hit points of a unit, on its root object. After every operation 0 <= CurrentHp <= MaxHp.
class HealthSystem : public engine::Component {
 public:
  using OnHealthChange = engine::Event<float, engine::GameObject*, bool>;
  // Raised with (share of MaxHp left, the unit, whether it is a boss) after every change; one list
  // of subscribers for every unit.
  static inline OnHealthChange onHealthChange;

  int MaxHp = 20;
  int CurrentHp = 20;
  bool invulnerable = false;  // damage does not lower CurrentHp
  std::string HUDPortrait;
  std::string PlayerName;

  // An enemy's hit points are scaled by the difficulty's health multiplier before its first frame;
  // a boss then shows a full bar.
  void Start() override;
  // Takes damage unless invulnerable; at 0 the unit's object is sent "Death". Always raises the event.
  void SubstractHealth(int damage);
  // Adds hit points up to MaxHp, also while invulnerable, and raises the event.
  void AddHealth(int amount);
  void SendHealthUpdateEvent();
  bool isDead() const { return CurrentHp == 0; }
};
