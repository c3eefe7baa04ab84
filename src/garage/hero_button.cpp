/*
 * Drives a hero card from set-up through taps to confirmation. OnInitialise copies in the data and
 * colours and sets the lock; ShowHero hands the hero to the shared Garage and marks it as seen.
 * ToggleConfirmObject and UpdateButtons compare a strip index with buttonIndex, so the same call
 * can go to a whole strip of cards. Garage::instance is looked up at each use and may be empty, in
 * which case the garage's part is skipped.
 */
#include "garage/hero_button.h"

#include "core/audio/audio_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "garage/garage.h"
#include "garage/garage_effects.h"


void HeroButton::RegisterMethods(engine::MethodTable& m) { m.Add("ShowHero", &HeroButton::ShowHero); }

void HeroButton::OnInitialise(int index, int number, std::shared_ptr<const ModelData> model,
                              const UIGarageData* garageData) {
  if (!garageData) return;
  myButton = GetComponent<engine::Button>();
  myImage = GetComponent<engine::UiImage>();
  buttonIndex = index;
  modelNumber = number;
  modelData = std::move(model);
  buttonType = garageData->garageType;
  selectionUpColor = garageData->selectionUpColor;
  selectionDownColor = garageData->selectionDownColor;
  Colour(false);
  if (engine::UiImage* style = actionTypeImage.Get()) style->SetPicture(modelData->actionImage);
  ToggleLockObject();
  // The notification flag is true once the hero was seen, so false on an unlocked hero means new.
  // Each new hero's card overwrites the garage's index, so among several the last one set up wins.
  if (modelData->ModelUnlocked() && !modelData->ModelNotification()) {
    if (Garage* garage = Garage::instance.Get()) garage->notificationCharacterButtonIndex = buttonIndex;
    if (engine::GameObject* badge = exclamation.Get()) badge->SetActive(true);
  }
}

void HeroButton::ToggleLockObject() {
  // A card without data counts as not locked.
  isLocked = modelData && !modelData->ModelUnlocked();
  if (engine::GameObject* lock = lockButton.Get()) lock->SetActive(isLocked);
}

void HeroButton::ShowHero() {
  Garage* garage = Garage::instance.Get();
  if (!garage || !modelData) return;
  // The shown card takes no more taps until ToggleConfirmObject or UpdateButtons runs with another
  // index.
  if (engine::Button* button = myButton.Get()) button->SetInteractable(false);
  Colour(true);
  garage->DisplayHeroInstant(modelData, buttonIndex, modelNumber);
  if (isLocked) GarageEffects::Pop(lockButton.Get(), 0.7f);
  if (PortraitView* avatar = heroImage.Get()) GarageEffects::Pop(&avatar->gameObject(), 0.4f);
  garage->UpdateHeroButton(buttonIndex);
  if (!Garage::firstTime.Get()) GarageEffects::Play(AudioManager::AllSounds::UIBUTTON);
  // Setting the flag makes UnlockedAndUnseen false, so later taps skip this block and FixedUpdate
  // stops raising an arrow mark for this card.
  if (UnlockedAndUnseen()) {
    garage->SetArrowNotificationLeft(false);
    garage->SetArrowNotificationRight(false);
    modelData->SetModelNotification(true);
    if (engine::GameObject* badge = exclamation.Get()) badge->SetActive(false);
  }
}

void HeroButton::ToggleConfirmObject(int index) {
  const bool mine = index == buttonIndex;
  if (engine::Button* button = myButton.Get()) button->SetInteractable(!mine);
  if (engine::GameObject* tick = confirmGameObject.Get()) tick->SetActive(mine);
  if (engine::GameObject* label = selectedTextGameObject.Get()) label->SetActive(mine);
  Colour(mine);
  // With index 3, card 3 goes on to the pop and the sound while the others stop here, so the sound
  // plays once.
  if (!mine) return;
  GarageEffects::Pop(confirmGameObject.Get(), 0.7f);
  if (!Garage::firstTime.Get()) GarageEffects::Play(AudioManager::AllSounds::CONFIRMBUTTON);
}

void HeroButton::UpdateButtons(int index) {
  const bool mine = index == buttonIndex;
  if (engine::Button* button = myButton.Get()) button->SetInteractable(!mine);
  Colour(mine);
}

void HeroButton::OnEnterAnimation() {
  // Stopping an old run skips its closing tweenActive = false; the new run clears the flag at its
  // own end.
  StopCoroutine(lockRoutine_);
  lockRoutine_ = StartCoroutine(UnlockAnimationEnumerator(true));
}

void HeroButton::ScrollPanel() {
  if (Garage* garage = Garage::instance.Get()) garage->ScrollCharacterPanel(scrollPositionX);
}

void HeroButton::ScrollPanelWithoutTween() {
  if (Garage* garage = Garage::instance.Get()) garage->ScrollCharacterPanelWithoutTween(scrollPositionX);
}

bool HeroButton::StripLive() const {
  const Garage* garage = Garage::instance.Get();
  return garage && garage->characterPanelActive;
}

bool HeroButton::UnlockedAndUnseen() const {
  return modelData && modelData->ModelUnlocked() && !modelData->ModelNotification();
}

void HeroButton::Colour(bool chosen) {
  if (engine::UiImage* image = myImage.Get()) image->SetColor(chosen ? selectionUpColor : selectionDownColor);
}
