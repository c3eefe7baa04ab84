/*
 * Drives an accessory card, whose chosen and ticked looks follow two indexes shared by the cards
 * of one world. ShowItem writes its position to both; ResetButton reads tempButtonIndex for colour
 * and tapping, and Confirmed reads currentSelectedButtonIndex for the tick. Both start at -1,
 * which matches no strip position, so before the first tap ResetButton draws a card plain and
 * Confirmed ticks none.
 */
#include "garage/item_button.h"

#include <string>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "garage/garage.h"
#include "garage/garage_effects.h"


void ItemButton::RegisterMethods(engine::MethodTable& m) { m.Add("ShowItem", &ItemButton::ShowItem); }

void ItemButton::OnInitialise(int index, int number, std::shared_ptr<const AccessoryData> data,
                              const UIGarageData* garageData) {
  // Without card colours the card keeps its defaults and has no accessoryData, which makes
  // ShowItem return early and UnlockedAndUnseen false.
  if (!garageData) return;
  buttonIndex = index;
  accessoryNumber = number;
  accessoryData = std::move(data);
  myImage = GetComponent<engine::UiImage>();
  myButton = GetComponent<engine::Button>();
  buttonType = garageData->garageType;
  selectionUpColor = garageData->selectionUpColor;
  selectionDownColor = garageData->selectionDownColor;
  if (engine::UiImage* image = myImage.Get()) image->SetColor(selectionDownColor);
  const bool unlocked = accessoryData->AccessoryUnlocked();
  if (engine::GameObject* lock = lockButton.Get()) lock->SetActive(!unlocked);
  // A false notification flag means not yet seen. Each new accessory's card overwrites the
  // garage's index, so the last one set up wins.
  if (unlocked && !accessoryData->AccessoryNotificaton()) {
    if (Garage* garage = Garage::instance.Get()) {
      garage->ToggleExclamationAccessoryButtonIcon(true);
      garage->notificationAccessoryButtonIndex = buttonIndex;
    }
    if (engine::GameObject* badge = exclamation.Get()) badge->SetActive(true);
  }
}

void ItemButton::ShowItem() {
  Garage* garage = Garage::instance.Get();
  if (!garage || !accessoryData) return;
  // Both indexes are set before the garage is called, so a ResetButton or Confirmed run from those
  // calls already finds this card as the last tapped.
  tempButtonIndex = buttonIndex;
  currentSelectedButtonIndex = buttonIndex;
  garage->DisplayItem(buttonIndex, accessoryNumber, accessoryData);
  if (engine::Button* button = myButton.Get()) button->SetInteractable(false);
  if (engine::UiImage* image = myImage.Get()) image->SetColor(selectionUpColor);
  if (engine::UiImage* picture = icon.Get()) GarageEffects::Pop(&picture->gameObject(), 0.4f);
  // OnInitialise set the lock from the state at that time; an accessory unlocked since then loses
  // its lock here.
  if (accessoryData->AccessoryUnlocked())
    if (engine::GameObject* lock = lockButton.Get()) lock->SetActive(false);
  garage->UpdateAccessoryButtons();
  if (!Garage::firstTime.Get()) GarageEffects::Play(AudioManager::AllSounds::UIBUTTON);
  // The flag is written last, since UnlockedAndUnseen reads it; from then on a tap no longer
  // clears the arrow marks.
  if (UnlockedAndUnseen()) {
    garage->SetArrowNotificationLeft(false);
    garage->SetArrowNotificationRight(false);
    accessoryData->SetAccessoryNotificaton(true);
    if (engine::GameObject* badge = exclamation.Get()) badge->SetActive(false);
  }
}

void ItemButton::ResetButton() {
  // If card 4 was tapped last, card 4 gets the up colour and ignores taps, while card 2 gets the
  // down colour and can be tapped.
  const bool chosen = buttonIndex == tempButtonIndex.Get();
  if (engine::Button* button = myButton.Get()) button->SetInteractable(!chosen);
  if (engine::UiImage* image = myImage.Get()) image->SetColor(chosen ? selectionUpColor : selectionDownColor);
}

void ItemButton::Confirmed() {
  engine::GameObject* tick = confirmGameObject.Get();
  if (!tick) return;
  // The tick goes off first, so a card ticked earlier loses it when another was tapped last. Only
  // the matching card reaches the pop and the sound.
  tick->SetActive(false);
  if (buttonIndex != currentSelectedButtonIndex.Get()) return;
  tick->SetActive(true);
  GarageEffects::Pop(tick, 0.7f);
  if (!Garage::firstTime.Get()) GarageEffects::Play(AudioManager::AllSounds::CONFIRMBUTTON);
}

void ItemButton::NotConfirmed() {
  if (engine::GameObject* tick = confirmGameObject.Get()) tick->SetActive(false);
}

void ItemButton::ScrollPanel() {
  if (Garage* garage = Garage::instance.Get()) garage->ScrollAccessoryPanel(scrollPositionX);
}

void ItemButton::ScrollPanelWithoutTween() {
  if (Garage* garage = Garage::instance.Get()) garage->ScrollAccessoryPanelWithoutTween(scrollPositionX);
}

bool ItemButton::StripLive() const {
  const Garage* garage = Garage::instance.Get();
  return garage && garage->accessoryPanelActive;
}

bool ItemButton::UnlockedAndUnseen() const {
  return accessoryData && accessoryData->AccessoryUnlocked() && !accessoryData->AccessoryNotificaton();
}
