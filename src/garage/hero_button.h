#pragma once

#include <memory>

#include "core/catalogue/card_type.h"
#include "core/catalogue/model_data.h"
#include "core/catalogue/ui_garage_data.h"
#include "engine/core/color.h"
#include "garage/strip_card.h"
#include "screens/story/portrait_view.h"

namespace engine {
class Button;
class UiImage;
}  // namespace engine

// A hero card of the garage's hero strip: shows its hero when tapped, its lock while the hero is
// not owned and a tick while the hero is the one who plays.
class HeroButton : public StripCard {
 public:
  int modelNumber = 0;  // index in its rarity's list
  std::shared_ptr<const ModelData> modelData;
  ECardType buttonType = ECardType::None;
  bool isLocked = false;
  engine::Handle<engine::Button> myButton;
  engine::Handle<engine::UiImage> myImage, actionTypeImage;
  engine::Handle<PortraitView> heroImage;  // the hero as its portrait camera draws it
  engine::Handle<engine::GameObject> selectedTextGameObject;
  engine::Color selectionUpColor = engine::Color::white(), selectionDownColor = engine::Color::white();

  static void RegisterMethods(engine::MethodTable& m);
  // Sets the card up for its hero; nothing without card colours.
  void OnInitialise(int index, int number, std::shared_ptr<const ModelData> model, const UIGarageData* garageData);
  void ToggleLockObject();
  // The card's tap: its hero is shown.
  void ShowHero();
  // Ticked and chosen when index is this card's, plain otherwise.
  void ToggleConfirmObject(int index);
  // Looks chosen when index is this card's, plain otherwise.
  void UpdateButtons(int index);
  // The lock animation of a hero just won, which shows the hero first.
  void OnEnterAnimation();
  void ScrollPanel();
  void ScrollPanelWithoutTween();

 protected:
  bool StripLive() const override;
  bool UnlockedAndUnseen() const override;
  void ShowCard() override { ShowHero(); }

 private:
  void Colour(bool chosen);
};
