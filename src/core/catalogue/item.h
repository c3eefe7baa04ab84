#pragma once

#include "core/catalogue/item_info.h"
#include "engine/core/component.h"
#include "engine/core/vector3.h"

// On an accessory model: names the model after its template and places it on the hero by its
// equip area. A HEAD model stays where it was attached; an OTHERS model moves up to the fourth
// ancestor of its anchor (or the highest one there is) at a fixed pose.
class Item : public engine::Component {
 public:
  static constexpr engine::Vector3 kOthersPosition{-0.2058578f, -0.06510878f, 0.00105184f};
  static constexpr engine::Vector3 kOthersRotation{-83.63901f, -328.099f, 419.534f};

  ItemInfo itemInfo;

  void Awake() override;
  void Start() override;
};
