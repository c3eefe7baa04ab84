/*
 * Sells stat upgrades, draws the four stat bars and changes the hero's costume. A stat is known by
 * its row number, 0 to 3 for health, punch, kick and weapon, and Read and Buy turn that number
 * into calls on the hero's record. A successful purchase redraws through DisplayHero, while
 * UpdatePlayerDataBars adds the accessory's bonus to the hero's own values.
 */
#include <cmath>
#include <string>

#include "core/catalogue/hero_customise.h"
#include "core/catalogue/hero_upgrade.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "garage/garage.h"
#include "garage/garage_effects.h"
#include "garage/portrait_shot.h"
#include "screens/language/localization_dont_destroy.h"
#include "screens/effects/ui_pops.h"

namespace {

// What the bars show of one stat, read from the hero's record.
struct StatReading {
  float current = 0, max = 0;
  // increase is the gain of the next upgrade and not the new total; a cost of 0 means that the
  // stat is maxed out.
  int increase = 0, cost = 0;
};

StatReading Read(HeroInfo& hero, int stat) {
  switch (stat) {
    case 0:
      return {static_cast<float>(hero.currentHealth), hero.GetMaxHealth(), hero.GetNextUpgradedHealth(),
              hero.CostForNextHealthUpgrade()};
    case 1:
      return {static_cast<float>(hero.currentPunchPower), hero.GetMaxPunchPower(), hero.GetNextUpgradedPunch(),
              hero.CostForNextPunchUpgrade()};
    case 2:
      return {static_cast<float>(hero.currentKickPower), hero.GetMaxKickPower(), hero.GetNextUpgradedKick(),
              hero.CostForNextKickUpgrade()};
    default:
      return {static_cast<float>(hero.currentWeaponDamage), hero.GetMaxWeponDamage(), hero.GetNextUpgradedWeapon(),
              hero.CostForNextWeaponUpgrade()};
  }
}

bool Buy(HeroInfo& hero, int stat) {
  switch (stat) {
    case 0:
      return hero.UpgradeHeroHealth();
    case 1:
      return hero.UpgradeHeroPunch();
    case 2:
      return hero.UpgradeHeroKick();
    default:
      return hero.UpgradeHeroWeapon();
  }
}

// Ends a tween still running on the slider first, so that two of them do not pull it to different
// values.
void TweenSlider(const engine::Handle<engine::Slider>& handle, float to) {
  engine::Slider* slider = handle.Get();
  if (!slider) return;
  engine::Tweens::Current().Kill(&slider->gameObject());
  engine::UiTweens::SliderValue(*slider, to, 0.2f);
}

}  // namespace

void Garage::UpgradeHeroHealth() { UpgradeStat(0); }
void Garage::UpgradeHeroPunch() { UpgradeStat(1); }
void Garage::UpgradeHeroKick() { UpgradeStat(2); }
void Garage::UpgradeHeroWeapon() { UpgradeStat(3); }

// Needs a stat from 0 to 3, as the row is taken without a range check. The upgrade sound plays
// whether or not the purchase succeeds, except while firstTime is set.
void Garage::UpgradeStat(int stat) {
  GarageStatRow& row = statRows[static_cast<size_t>(stat)];
  if (engine::GameObject* button = row.upgradeButton.Get()) GarageEffects::Pop(button, 0.8f);
  if (HeroUpgrade* upgrade = currentHeroUpgrade.Get()) {
    HeroInfo& hero = upgrade->myHeroInfo;
    if (Buy(hero, stat)) {
      if (engine::UiText* increment = row.incrementText.Get()) {
        engine::GameObject* label = &increment->gameObject();
        engine::Tweens::Current().Kill(label);
        // The label swells to 1.3 and then settles back to 1. The second step goes through a
        // handle because the label may be gone by then.
        engine::Tweens::Current().Scale(label, 1.3f, 0.2f).SetEase(engine::Ease::OutBack).OnComplete(
            [handle = engine::Handle<engine::GameObject>(label)] {
              if (engine::GameObject* l = handle.Get()) engine::Tweens::Current().Scale(l, 1, 0.1f);
            });
      }
      DisplayHero(false);
    } else if (Read(hero, stat).cost != 0) {
      OpenStoreCoins();
    }
  }
  if (!firstTime.Get()) GarageEffects::Play(AudioManager::AllSounds::Upgrade);
}

// With create set, the sliders jump straight to their values, which suits a newly shown hero;
// without it they glide there from where they stand in 0.2 s.
void Garage::UpdatePlayerDataBars(bool create) {
  HeroUpgrade* upgrade = currentHeroUpgrade.Get();
  if (!upgrade) return;
  // Has to come before the loop, which reads accessoryBonus for each row.
  RecomputeAccessoryBonus();
  HeroInfo& hero = upgrade->myHeroInfo;
  for (size_t i = 0; i < statRows.size(); ++i) {
    GarageStatRow& row = statRows[i];
    const StatReading stat = Read(hero, static_cast<int>(i));
    const float current = accessoryBonus[i] + stat.current;
    // With a stat of 50, a bonus of 5 and an increase of 10, the front bar shows 55, the bar
    // behind it 65, and the texts read 55 and +10.
    const float next = current + static_cast<float>(stat.increase);
    UiPops::Show(row.incrementGroup, true);
    // The bonus counts here, so the bar can turn orange while the hero's own stat is still below
    // its maximum and can be upgraded.
    if (engine::UiImage* fill = row.fillImage.Get()) fill->SetColor(current >= stat.max ? orangeColor : darkGreenColor);
    for (const auto* slider : {&row.sliderCurrent, &row.sliderUpgrade})
      if (engine::Slider* s = slider->Get()) s->SetMaxValue(stat.max);
    if (create) {
      if (engine::Slider* s = row.sliderCurrent.Get()) s->SetValue(current);
      if (engine::Slider* s = row.sliderUpgrade.Get()) s->SetValue(next);
    }
    TweenSlider(row.sliderCurrent, current);
    TweenSlider(row.sliderUpgrade, next);
    if (engine::UiText* value = row.valueText.Get()) value->SetText(std::to_string(std::lround(current)));
    const bool maxed = stat.cost == 0;
    if (engine::UiText* increment = row.incrementText.Get()) {
      increment->SetText("+" + std::to_string(stat.increase));
      increment->gameObject().SetActive(!maxed);
    }
    if (engine::UiText* price = row.costText.Get())
      price->SetText(maxed ? LocalizationDontDestroy::Translate("maxedOut") : std::to_string(stat.cost));
  }
}

void Garage::ShowHideAllUpgradeButtons(bool show) {
  for (GarageStatRow& row : statRows) {
    UiPops::Show(row.upgradeButton, show);
    UiPops::Show(row.barGroup, show);
    UiPops::Show(row.incrementGroup, show);
  }
  // Not called when hiding, since UpdatePlayerDataBars shows the increment groups again.
  if (show) UpdatePlayerDataBars(true);
}

void Garage::SwitchToUpgrades() {
  UiPops::Show(customisePanel, false);
  UiPops::Show(upgradesPanel, true);
  ShowHideAllUpgradeButtons(true);
  OnEnterUpgradesButtonAnimation();
}

void Garage::OnEnterUpgradesButtonAnimation() {
  float delay = 0;
  for (GarageStatRow& row : statRows) {
    if (engine::GameObject* button = row.upgradeButton.Get()) {
      button->SetActive(true);
      engine::Tweens::Current().Kill(button);
      button->transform().SetLocalScale({0, 0, 0});
      engine::Tweens::Current().Scale(button, 1, 0.2f).SetDelay(delay).SetEase(engine::Ease::OutBack);
    }
    // Grows even for a row without a button, so each button keeps the delay of its row: none for
    // the first, delayValue for the second, twice that for the third.
    delay += delayValue;
  }
  upgradeButtonEnable = true;
}

// Shows a button for each costume that has a shade, tinted with it. The worn one cannot be
// pressed, shows its first child as the mark and pops.
void Garage::UpdateHeroCostumeButtons() {
  const HeroUpgrade* upgrade = currentHeroUpgrade.Get();
  if (!upgrade) return;
  const HeroInfo& hero = upgrade->myHeroInfo;
  for (size_t i = 0; i < allCostumeButtons.size(); ++i) {
    engine::Button* button = allCostumeButtons[i].Get();
    if (!button) continue;
    const bool worn = static_cast<int>(i) == hero.currentCostume();
    const bool offered = i < hero.costumeShades.size();
    button->gameObject().SetActive(offered);
    button->SetInteractable(!worn);
    if (auto* image = button->GetComponent<engine::UiImage>(); image && offered) image->SetColor(hero.costumeShades[i]);
    engine::Transform& t = button->transform();
    if (t.childCount() > 0) t.GetChild(0)->gameObject().SetActive(worn);
    if (worn) GarageEffects::Pop(&button->gameObject(), 0.8f);
  }
}

// Changes the costume on the shown hero and on its portrait. An index outside costumeOptions is
// ignored.
void Garage::ChangeCostume(int index) {
  HeroUpgrade* upgrade = currentHeroUpgrade.Get();
  if (!upgrade || index < 0 || index >= static_cast<int>(upgrade->myHeroInfo.costumeOptions.size())) return;
  // The record is set first because ChangeCostume is given no index of its own.
  upgrade->myHeroInfo.SetCurrentCostume(index);
  if (auto* dress = upgrade->GetComponent<HeroCustomise>()) dress->ChangeCostume();
  if (currentModelButtonIndex >= 0 && currentModelButtonIndex < static_cast<int>(portraitHeroes.size()))
    if (engine::GameObject* portrait = portraitHeroes[static_cast<size_t>(currentModelButtonIndex)].Get()) {
      if (auto* dress = portrait->GetComponent<HeroCustomise>()) dress->ChangeCostume();
      // The portrait is a picture taken earlier, so it has to be retaken once the model wears the
      // new costume.
      if (engine::Transform* eye = portrait->transform().Find(Garage::kPortraitCamera))
        if (auto* shot = eye->gameObject().GetComponent<PortraitShot>()) shot->Retake();
    }
  UpdateHeroCostumeButtons();
}
