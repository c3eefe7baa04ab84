/*
 * Builds the garage's strip of accessory cards and carries an accessory from preview through
 * purchase to being worn. DisplayItem sets currentAccessoryData, the previewed accessory, while
 * equipping copies that pointer to selectedAccessoryData and writes the number and type to the
 * save. The head model, name, buttons and stat bars are refreshed from these two pointers. The old
 * model has to go through DestroyAccessoryModel before AttachAccessory puts on a new one, because
 * attaching overwrites the currentItem handle.
 */
#include <cmath>
#include <string>

#include "core/catalogue/hero_customise.h"
#include "core/catalogue/hero_upgrade.h"
#include "core/catalogue/inventory.h"
#include "core/saves/game_constants.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "garage/garage.h"
#include "garage/garage_effects.h"
#include "garage/item_button.h"
#include "screens/effects/ui_pops.h"
#include "screens/language/localization_dont_destroy.h"

using GC = GameConstants;

namespace {

// The accessory's name in the current language under the garage's name label.
void ShowAccessoryName(const engine::Handle<engine::UiText>& label, const std::string& accessory) {
  if (engine::UiText* name = label.Get()) name->SetText(LocalizationDontDestroy::Translate("accessories/" + accessory));
}

// The stat row an accessory's bonus goes to; -1 for none.
int StatOf(EUpgradeType type) {
  switch (type) {
    case EUpgradeType::HP:
      return 0;
    case EUpgradeType::Punch:
      return 1;
    case EUpgradeType::Kick:
      return 2;
    case EUpgradeType::Weapon:
      return 3;
    case EUpgradeType::None:
      break;
  }
  return -1;
}

// The values stand in the row order that StatOf returns. There is no range check, so stat must be
// 0 to 3 and a -1 has to be filtered out first.
float CurrentStat(const HeroInfo& hero, int stat) {
  const int values[] = {hero.currentHealth, hero.currentPunchPower, hero.currentKickPower, hero.currentWeaponDamage};
  return static_cast<float>(values[stat]);
}

// The number counts within one card type, so the same number can occur in several types and the
// type has to match as well.
bool IsSaved(const AccessoryData& data, int number) {
  return GC::CurrentAccessoryNumber.Get() == number &&
         GC::CurrentAccessoryType.Get() == static_cast<int>(data.accessoryType);
}

}  // namespace

void Garage::PopulateItemButtons() {
  // The card statics belong to this visit's strip, not to the last one.
  ItemButton::tempButtonIndex = -1;
  ItemButton::currentSelectedButtonIndex = -1;
  if (engine::RectTransform* content = customiseScrollRectContainer.Get()) content->anchoredPosition = {0, 0};
  accessoryCount = 0;
  accessoryButtons.clear();
  currentAccessoryNumber = GC::CurrentAccessoryNumber.Get();
  currentAccessoryType = static_cast<ECardType>(GC::CurrentAccessoryType.Get());
  const Inventory* inventory = Inventory::instance.Get();
  if (!inventory) return;
  const AccessoryDataHandler& cards = inventory->AccessoryData();
  const int n = static_cast<int>(cards.common.size() + cards.epic.size() + cards.rare.size());
  const float max = static_cast<float>(n) * kCardWidth + 340 - VisibleWidth();
  ItemButton* equipped = nullptr;
  // accessoryCount runs on across the types while index restarts in each: after five common cards
  // the first epic one has accessoryCount 5 and index 0.
  for (ECardType type : {ECardType::Common, ECardType::Epic, ECardType::Rare}) {
    const auto& list = cards.Of(type);
    for (int index = 0; index < static_cast<int>(list.size()); ++index) {
      engine::GameObject* card = engine::Templates::Instantiate(
          itemButtonPrefab, {}, engine::Quaternion::identity(),
          itemHeadButtonsContainer ? &itemHeadButtonsContainer->gameObject() : nullptr);
      ItemButton* button = card ? card->GetComponent<ItemButton>() : nullptr;
      // A skipped card does not raise accessoryCount, so the count stays equal to the next free
      // position in accessoryButtons.
      if (!button) continue;
      card->name = "ItemCard" + list[static_cast<size_t>(index)]->accessoryName;
      // The first slot holds the none button.
      if (auto* rect = card->GetComponent<engine::RectTransform>())
        rect->anchoredPosition.x = kCardWidth * (static_cast<float>(accessoryCount) + 1.5f);
      accessoryButtons.push_back(button);
      button->Initialise(max, accessoryCount + 1);
      button->OnInitialise(accessoryCount, index, list[static_cast<size_t>(index)],
                           inventory->GarageData().GetGarageData(type));
      if (engine::UiImage* icon = button->icon.Get()) icon->SetPicture(list[static_cast<size_t>(index)]->accessoryPrefabSprite);
      if (type == currentAccessoryType && index == currentAccessoryNumber) {
        currentButtonIndex = accessoryCount;
        equipped = button;
      }
      ++accessoryCount;
    }
  }
  if (accessoryButtons.empty()) return;
  accessoryButtons.back()->lastButton = true;
  if (equipped) {
    equipped->ShowItem();
    OnClickAccessoryEquipButton();
  }
  // Scrolls to the card three places before the current one: index 6 scrolls to card 3, while
  // indexes up to 3 leave the strip at its start.
  if (currentButtonIndex > 3 && currentButtonIndex < static_cast<int>(accessoryButtons.size()))
    accessoryButtons[static_cast<size_t>(currentButtonIndex - 3)]->ScrollPanelWithoutTween();
}

// Previews an accessory on the hero without saving it. Null data and data already shown are
// ignored, so a repeated call does not rebuild the model; currentAccessoryData must be cleared to
// force a redisplay.
void Garage::DisplayItem(int buttonIndex, int accessoryNumber, std::shared_ptr<const AccessoryData> data) {
  if (!data || data == currentAccessoryData) return;
  DestroyAccessoryModel();
  currentAccessoryData = std::move(data);
  currentButtonIndex = buttonIndex;
  currentAccessoryNumber = accessoryNumber;
  AttachAccessory(*currentAccessoryData);
  AccessoryButtonEnable();
  UpdatePlayerDataBarsForAccessory();
  // The accessory already worn has no gain to announce, so the increments that the bar update has
  // just shown are hidden again. This has to follow that update.
  if (currentAccessoryData == selectedAccessoryData)
    for (GarageStatRow& row : statRows)
      if (engine::UiText* increment = row.incrementText.Get()) increment->gameObject().SetActive(false);
}

// The equip state is settled first; a locked accessory then hides both equip buttons again and
// shows its price and an unlock button instead.
void Garage::AccessoryButtonEnable() {
  const AccessoryData* data = currentAccessoryData.get();
  if (!data) {
    // Nothing tapped yet: nothing to name, price, equip or take off.
    if (engine::UiText* name = itemName.Get()) name->SetText("");
    for (const auto* part : {&buttonEquip, &buttonUnequip, &accessoryCostContainerGameObject}) UiPops::Show(*part, false);
    return;
  }
  ShowAccessoryName(itemName, data->accessoryName);
  if (IsSaved(*data, currentAccessoryNumber)) {
    ToggleEquipButton(false);
  } else {
    ToggleEquipButton(true);
    UpdatePlayerDataBarsForAccessory();
  }
  if (data->AccessoryUnlocked()) {
    UiPops::Show(accessoryUnlockButtonGameObject, false);
    UiPops::Show(accessoryUnlockRedButtonGameObject, false);
    UiPops::Show(accessoryCostContainerGameObject, false);
    return;
  }
  for (const auto* part : {&buttonEquip, &buttonUnequip, &itemCoinImageObject, &itemGemImageObject,
                           &accessoryUnlockButtonGameObject, &accessoryUnlockRedButtonGameObject})
    UiPops::Show(*part, false);
  UiPops::Show(accessoryCostContainerGameObject, true);
  if (engine::UiText* price = accessoryCostTextElement.Get()) price->SetText(std::to_string(data->accessoryCost));
  const bool gems = data->accessoryCostType == EStoreType::Gems;
  if (!gems && data->accessoryCostType != EStoreType::Coins) return;
  UiPops::Show(gems ? itemGemImageObject : itemCoinImageObject, true);
  const int balance = gems ? GC::gems.Get() : GC::coins.Get();
  // The red button stands for a balance that is too small: 50 coins against a cost of 100 shows
  // it, while exactly 100 shows the normal one.
  UiPops::Show(balance < data->accessoryCost ? accessoryUnlockRedButtonGameObject : accessoryUnlockButtonGameObject, true);
}

void Garage::OnClickAccessoryEquipButton() {
  if (!firstTime.Get()) PlayButtonEffect();
  if (!currentAccessoryData) return;
  // Unequipping destroys the model but keeps the preview, so the model may have to be attached
  // again here.
  if (!currentItem) AttachAccessory(*currentAccessoryData);
  ShowAccessoryName(itemName, currentAccessoryData->accessoryName);
  selectedAccessoryData = currentAccessoryData;
  GC::CurrentAccessoryNumber = currentAccessoryNumber;
  GC::CurrentAccessoryType = static_cast<int>(currentAccessoryData->accessoryType);
  ToggleEquipButton(false);
  for (const auto& card : accessoryButtons)
    if (ItemButton* b = card.Get()) b->Confirmed();
  // UpdatePlayerDataBars runs after this, so the upgrade slider and increment text end on the
  // hero's next upgrade and not on the accessory's gain.
  UpdatePlayerDataBarsForAccessory();
  UpdatePlayerDataBars(true);
  OnClickCharacterButton();
}

void Garage::OnClickAccessoryUnEquipButton() {
  if (!firstTime.Get()) PlayButtonEffect();
  // Number 0 is also a valid card number, so it is the type None that marks that nothing is worn.
  GC::CurrentAccessoryNumber = 0;
  GC::CurrentAccessoryType = static_cast<int>(ECardType::None);
  ToggleEquipButton(true);
  DestroyAccessoryModel();
  for (const auto& card : accessoryButtons)
    if (ItemButton* b = card.Get()) b->NotConfirmed();
  selectedAccessoryData = nullptr;
  ClearAccessoryBonus();
  UpdatePlayerDataBars(true);
  // The reverse of the order used for equipping: the accessory's bars come last, so the preview's
  // gain is what remains on its row.
  UpdatePlayerDataBarsForAccessory();
}

// Unlike unequipping, this also drops the preview, so DisplayItem will accept the same accessory
// again afterwards.
void Garage::OnClickNoneAccessoryButton() {
  DestroyAccessoryModel();
  ClearAccessoryBonus();
  GC::CurrentAccessoryNumber = 0;
  GC::CurrentAccessoryType = static_cast<int>(ECardType::None);
  selectedAccessoryData = nullptr;
  // Nothing is worn any more, so no card keeps its tick.
  for (const auto& card : accessoryButtons)
    if (ItemButton* b = card.Get()) b->NotConfirmed();
  currentAccessoryData = nullptr;
  OnClickCharacterButton();
}

// Buys the previewed accessory and equips it at once, or opens the store for the currency that
// falls short. The sound and the balance refresh follow in both cases.
void Garage::OnClickAccessoryUnlockButton() {
  const std::shared_ptr<const AccessoryData> data = currentAccessoryData;
  if (!data) {
    PlayButtonEffect();
    UpdateCoinsAndGemsBalance();
    return;
  }
  const bool gems = data->accessoryCostType == EStoreType::Gems;
  if (gems || data->accessoryCostType == EStoreType::Coins) {
    const SavedInt& balance = gems ? GC::gems : GC::coins;
    if (balance.Get() < data->accessoryCost) {
      gems ? OpenStoreGems() : OpenStoreCoins();
    } else {
      // The flags first, the balance after: the balance's save carries the flags with it.
      data->SetAccessoryUnlocked(true);
      data->SetAccessoryNotificaton(true);
      balance = balance.Get() - data->accessoryCost;
      // DisplayItem ignores data it already shows, so this is cleared to let the same accessory be
      // displayed again in its unlocked state.
      currentAccessoryData = nullptr;
      if (currentButtonIndex >= 0 && currentButtonIndex < static_cast<int>(accessoryButtons.size()))
        if (ItemButton* card = accessoryButtons[static_cast<size_t>(currentButtonIndex)].Get()) {
          card->ShowItem();
          card->EnableUnlockAnimation();
        }
      // Equipping returns early while currentAccessoryData is null, so this has to come after the
      // card's ShowItem.
      OnClickAccessoryEquipButton();
    }
  }
  GarageEffects::Play(AudioManager::AllSounds::Upgrade);
  UpdateCoinsAndGemsBalance();
}

void Garage::UpdateEquipedItem() {
  UpdatePlayerDataBars(true);
  if (GC::CurrentAccessoryType.Get() == static_cast<int>(ECardType::None) || !selectedAccessoryData) return;
  DestroyAccessoryModel();
  AttachAccessory(*selectedAccessoryData);
  ShowAccessoryName(itemName, selectedAccessoryData->accessoryName);
}

// Draws the previewed accessory's gain on its stat row. Without a preview, or for an accessory
// without a stat, shown is -1 and matches no row, so the upgrade sliders and increments are
// hidden.
void Garage::UpdatePlayerDataBarsForAccessory() {
  HeroUpgrade* upgrade = currentHeroUpgrade.Get();
  if (!upgrade) return;
  const HeroInfo& hero = upgrade->myHeroInfo;
  const int shown = currentAccessoryData ? StatOf(currentAccessoryData->upgradeType) : -1;
  for (int i = 0; i < static_cast<int>(statRows.size()); ++i) {
    GarageStatRow& row = statRows[static_cast<size_t>(i)];
    const float stat = CurrentStat(hero, i);
    float next = stat;
    const bool previewed = i == shown;
    if (engine::Slider* slider = row.sliderUpgrade.Get()) slider->gameObject().SetActive(previewed);
    if (engine::UiText* increment = row.incrementText.Get()) {
      increment->gameObject().SetActive(previewed);
      if (previewed) {
        // upgradeAmount is a percentage: 25 on a stat of 50 gives 12.5, shown as +13, and the
        // slider goes to 62.5.
        const float bonus = currentAccessoryData->upgradeAmount / 100 * stat;
        increment->SetText("+" + std::to_string(std::lround(bonus)));
        next = stat + bonus;
      }
    }
    if (engine::Slider* slider = row.sliderUpgrade.Get()) {
      // A slider tween still running from UpdatePlayerDataBars would go on overwriting the value
      // set here.
      engine::Tweens::Current().Kill(&slider->gameObject());
      slider->SetValue(next);
    }
  }
}

void Garage::RecomputeAccessoryBonus() {
  // The bars carry the bonus of the accessory on the shown hero: the one previewed in the customise
  // view, the equipped one elsewhere, always as a share of this hero's stat.
  const bool customising = GC::selectedScreen.Get() == GC::AllScreens::GARAGE_ACCESSORIES_SELECT;
  const AccessoryData* worn = customising && currentAccessoryData ? currentAccessoryData.get() : selectedAccessoryData.get();
  // Cleared before the early return, so a missing hero or an accessory without a stat leaves no
  // old bonus behind.
  ClearAccessoryBonus();
  const HeroUpgrade* upgrade = currentHeroUpgrade.Get();
  const int stat = worn ? StatOf(worn->upgradeType) : -1;
  if (!upgrade || stat < 0) return;
  accessoryBonus[static_cast<size_t>(stat)] = worn->upgradeAmount / 100 * CurrentStat(upgrade->myHeroInfo, stat);
}

void Garage::ClearAccessoryBonus() { accessoryBonus = {}; }

void Garage::ToggleEquipButton(bool equip) {
  UiPops::Show(buttonEquip, equip);
  UiPops::Show(buttonUnequip, !equip);
  for (const auto* part : {&buttonEquip, &buttonUnequip})
    if (engine::GameObject* o = part->Get(); o && o->activeSelf()) {
      engine::Tweens::Current().Kill(o);
      o->transform().SetLocalScale({0, 0, 0});
      engine::Tweens::Current().Scale(o, 1, 0.2f).SetEase(engine::Ease::OutBack);
    }
}

void Garage::UpdateAccessoryButtons() {
  for (const auto& card : accessoryButtons)
    if (ItemButton* b = card.Get()) b->ResetButton();
}

void Garage::ToggleExclamationAccessoryButtonIcon(bool em) { UiPops::Show(notificationAccessoryButton, em); }

// Hangs the accessory's model on the hero's head and keeps its handle in currentItem. A missing
// hero, HeroCustomise or head gives a warning and leaves currentItem as it was.
void Garage::AttachAccessory(const AccessoryData& data) {
  HeroUpgrade* upgrade = currentHeroUpgrade.Get();
  auto* dress = upgrade ? upgrade->GetComponent<HeroCustomise>() : nullptr;
  engine::GameObject* head = dress ? dress->headParent.Get() : nullptr;
  if (!head) {
    engine::Log::Warning("no hero to wear the accessory " + data.accessoryName);
    return;
  }
  currentItem = HeroCustomise::AttachToHead(data, *head);
}

void Garage::DestroyAccessoryModel() {
  if (engine::GameObject* item = currentItem.Get()) engine::Destroy(item);
  // Emptied at once, so a check of currentItem right after this call finds no model.
  currentItem = {};
}
