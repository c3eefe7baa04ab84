#pragma once

#include <memory>

#include "core/catalogue/accessory_data.h"
#include "core/catalogue/card_type.h"
#include "core/catalogue/ui_garage_data.h"
#include "engine/core/color.h"
#include "engine/core/per_world.h"
#include "garage/strip_card.h"

namespace engine {
class Button;
class UiImage;
}  // namespace engine

// An accessory card of the garage's accessory strip: tapping it puts the accessory on the shown
// hero and previews its bonus.
class ItemButton : public StripCard {
 public:
  // Strip position of the last tapped card: which card looks chosen, and which one is ticked.
  static inline engine::PerWorld<int> tempButtonIndex{-1};
  static inline engine::PerWorld<int> currentSelectedButtonIndex{-1};

  int accessoryNumber = 0;  // index in its rarity's list
  std::shared_ptr<const AccessoryData> accessoryData;
  ECardType buttonType = ECardType::None;
  engine::Handle<engine::Button> myButton;
  engine::Handle<engine::UiImage> myImage, icon;
  engine::Color selectionUpColor = engine::Color::white(), selectionDownColor = engine::Color::white();

  static void RegisterMethods(engine::MethodTable& m);
  // Sets the card up for its accessory; nothing without card colours.
  void OnInitialise(int index, int number, std::shared_ptr<const AccessoryData> data, const UIGarageData* garageData);
  // The card's tap: the accessory goes on the shown hero.
  void ShowItem();
  // Looks chosen when it is the last tapped card, plain otherwise.
  void ResetButton();
  // Ticked when it is the last tapped card.
  void Confirmed();
  void NotConfirmed();
  void ScrollPanel();
  void ScrollPanelWithoutTween();

 protected:
  bool StripLive() const override;
  bool UnlockedAndUnseen() const override;
};
