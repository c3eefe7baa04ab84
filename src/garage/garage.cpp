/*
 * Runs the garage screen: it builds a card and a portrait for each catalogue hero, shows one hero
 * at full size, and lets the player buy or equip it. Two sets of fields carry the state: the
 * current ones describe the hero on show, the selected ones the hero that is equipped. Showing a
 * hero goes through DisplayHero, which picks the locked or unlocked panels; EquipHero copies
 * current to selected and saves it, and Back copies selected to current when the player returns to
 * the characters view. Start must build the cards before anything that walks heroButtonList or
 * reads rewardButtonIndex.
 */
#include "garage/garage.h"

#include <string>

#include "combat/hero/player_combat.h"
#include "combat/hero/player_movement.h"
#include "core/catalogue/hero_upgrade.h"
#include "core/catalogue/inventory.h"
#include "core/online/garage_canvas.h"
#include "core/saves/game_constants.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "garage/garage_effects.h"
#include "garage/hero_button.h"
#include "garage/item_button.h"
#include "garage/portrait_shot.h"
#include "screens/language/localization_dont_destroy.h"
#include "screens/effects/ui_pops.h"

using GC = GameConstants;

namespace {

void ShowAll(const std::vector<engine::Handle<engine::GameObject>>& parts, bool show) {
  for (const auto& part : parts) UiPops::Show(part, show);
}

// An empty or dead handle is skipped, so a scene may leave out one of the texts.
void SetText(const engine::Handle<engine::UiText>& text, const std::string& value) {
  if (engine::UiText* t = text.Get()) t->SetText(value);
}

// Null when no inventory is live; BuildHeroButtons then builds no cards.
const ModelDataHandler* HeroCards() {
  const Inventory* inventory = Inventory::instance.Get();
  return inventory ? &inventory->ModelData() : nullptr;
}

}  // namespace

// The strings are the keys the methods are found by, separate from the C++ names: renaming a
// method leaves its key as it was, and changing a key breaks whatever refers to it by that text.
void Garage::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnClickCharacterButton", &Garage::OnClickCharacterButton);
  m.Add("OnClickAccessoryButton", &Garage::OnClickAccessoryButton);
  m.Add("UnlockHero", &Garage::UnlockHero);
  m.Add("EquipHero", &Garage::EquipHero);
  m.Add("OpenStoreCoins", &Garage::OpenStoreCoins);
  m.Add("OpenStoreGems", &Garage::OpenStoreGems);
  m.Add("UpgradeHeroHealth", &Garage::UpgradeHeroHealth);
  m.Add("UpgradeHeroPunch", &Garage::UpgradeHeroPunch);
  m.Add("UpgradeHeroKick", &Garage::UpgradeHeroKick);
  m.Add("UpgradeHeroWeapon", &Garage::UpgradeHeroWeapon);
  m.Add("ChangeCostume", &Garage::ChangeCostume);
  m.Add("OnClickAccessoryEquipButton", &Garage::OnClickAccessoryEquipButton);
  m.Add("OnClickAccessoryUnEquipButton", &Garage::OnClickAccessoryUnEquipButton);
  m.Add("OnClickNoneAccessoryButton", &Garage::OnClickNoneAccessoryButton);
  m.Add("OnClickAccessoryUnlockButton", &Garage::OnClickAccessoryUnlockButton);
  m.Add("OnClickRightArrowButton", &Garage::OnClickRightArrowButton);
  m.Add("OnClickLeftArrowButton", &Garage::OnClickLeftArrowButton);
  m.Add("OnClickChapterSelectButton", &Garage::OnClickChapterSelectButton);
  m.Add("BackToChapterSelectButton", &Garage::BackToChapterSelectButton);
  m.Add("OnClickSettingButtons", &Garage::OnClickSettingButtons);
  m.Add("OnClickMysteryBoxButton", &Garage::OnClickMysteryBoxButton);
  m.Add("ShowQuitGameObject", &Garage::ShowQuitGameObject);
  m.Add("QuitGameYes", &Garage::QuitGameYes);
  m.Add("QuitGameNo", &Garage::QuitGameNo);
}

void Garage::Awake() {
  instance = this;
  // The screens laid over the garage (daily login, mystery box, network time) hand it back this way.
  GarageCanvas::Toggle.Subscribe(this, [this](bool em) { ToggleGarageCanvas(em); });
  GarageCanvas::ToggleForDailyLogin.Subscribe(this, [this](bool em) { ToggleGarageCanvasForDailyLogin(em); });
}

// Clears the handle if it still points here. A newer garage may have taken it in its own Awake,
// and that one must stay reachable.
void Garage::OnDestroy() {
  if (instance.Get() == this) instance = {};
}

void Garage::Start() {
  // The view asked for on arrival: the main menu's accessories button asks for the customise view.
  const GC::AllScreens arrival = GC::selectedScreen.Get();
  engine::SceneManager::SetActiveScene("Garage");
  UiPops::Show(blackPanelCanvas, false);
  // Mutes the click sounds of Back and EquipHero, which the start sequence calls as plain
  // functions; it is lowered again once the view is settled.
  firstTime = true;
  ToggleExclamationAccessoryButtonIcon(false);
  engine::Log::Info(std::string(GC::tutorialGarageUpgradeHandInProgress.Get() ? "true" : "false") +
                    " gameconstants");
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayMusic(AudioManager::AllMusics::MAINMENU);
  BuildHeroButtons();
  PopulateItemButtons();
  SwitchToUpgrades();
  Back();
  for (const auto& card : heroButtonList)
    if (HeroButton* b = card.Get()) {
      b->ToggleLockObject();
      b->ToggleConfirmObject(selectedModelButtonIndex);
    }
  UiPops::Show(accessoryButton, false);
  UiPops::Show(characterButton, false);
  UiPops::Show(mainPanel, false);
  UpdateHeroButton();
  // Set before the switch below so that the characters view is the base state. The screen asked
  // for was read into arrival beforehand, as this line overwrites it.
  GC::selectedScreen = GC::AllScreens::GARAGE_CHARACTER_SELECT;
  SwitchToCharacters();
  SwitchToUpgrades();
  UiPops::Show(unlockHeroDeactivedButton, false);
  UiPops::Show(chapterSelectPlayButton, true);
  // Replays the player's own click on top of the finished characters view, which also sets
  // selectedScreen back to the accessories.
  if (arrival == GC::AllScreens::GARAGE_ACCESSORIES_SELECT) OnClickAccessoryButton();
  firstTime = false;
  if (GC::GameLaunchCounterAfterTutorial.Get() > 1)
    engine::SceneManager::LoadScene("DailyLogin", engine::LoadSceneMode::Additive);
  // A model number of -1 means no hero was just won. Otherwise BuildHeroButtons has already
  // matched the type and number to a card and left its index in rewardButtonIndex, so the hand-off
  // must not be cleared before that call.
  if (GC::TempModelNumber.Get() != -1) {
    if (rewardButtonIndex != -1 && rewardButtonIndex < static_cast<int>(heroButtonList.size()))
      if (HeroButton* won = heroButtonList[static_cast<size_t>(rewardButtonIndex)].Get()) won->OnEnterAnimation();
    // Cleared whether or not a card matched, so a stale hand-off is not retried at every visit.
    GC::TempModelType = ECardType::None;
    GC::TempModelNumber = -1;
  }
}

// Lays the cards out in one row, common, then epic, then rare. Two numbers identify a card:
// heroCount is its place in the whole row, index its place within its own type. With 3 common
// heroes, the second epic one has heroCount 4 and index 1. The saved choice is kept as type and
// index, while scrolling and highlighting use the place in the row.
void Garage::BuildHeroButtons() {
  rewardButtonIndex = -1;
  if (engine::RectTransform* content = characterScrollRectContainer.Get()) content->anchoredPosition = {0, 0};
  heroCount = 0;
  heroButtonList.clear();
  for (const auto& hero : portraitHeroes)
    if (engine::GameObject* o = hero.Get()) engine::Destroy(o);
  portraitHeroes.clear();
  currentModelNumber = GC::CurrentModelNumber.Get();
  currentModelType = static_cast<ECardType>(GC::CurrentModelType.Get());
  const ModelDataHandler* cards = HeroCards();
  const Inventory* inventory = Inventory::instance.Get();
  if (!cards || !inventory) {
    engine::Log::Error("the garage has no catalogue: no hero cards");
    return;
  }
  const int n = static_cast<int>(cards->common.size() + cards->epic.size() + cards->rare.size());
  // How far the row can scroll: its full width plus a margin of 20, less the part in view. Ten
  // cards in a view 1280 wide give 3200 + 20 - 1280 = 1940. With few cards the result is negative.
  const float max = static_cast<float>(n) * kCardWidth + 20 - VisibleWidth();
  HeroButton* chosen = nullptr;
  for (ECardType type : {ECardType::Common, ECardType::Epic, ECardType::Rare}) {
    const auto& list = cards->Of(type);
    for (int index = 0; index < static_cast<int>(list.size()); ++index) {
      engine::GameObject* card = engine::Templates::Instantiate(
          heroButtonPrefab, {}, engine::Quaternion::identity(), heroButtonsContainer ? &heroButtonsContainer->gameObject() : nullptr);
      HeroButton* button = card ? card->GetComponent<HeroButton>() : nullptr;
      // Skipping before heroCount is raised keeps it equal to the card's position in
      // heroButtonList, which later lookups by button index rely on.
      if (!button) continue;
      card->name = "HeroCard" + list[static_cast<size_t>(index)]->modelName;
      // Cards sit half a width in from their slot's left edge: the first at 160, the second at
      // 480.
      if (auto* rect = card->GetComponent<engine::RectTransform>())
        rect->anchoredPosition.x = kCardWidth * (static_cast<float>(heroCount) + 0.5f);
      button->Initialise(max, heroCount);
      button->OnInitialise(heroCount, index, list[static_cast<size_t>(index)], inventory->GarageData().GetGarageData(type));
      heroButtonList.push_back(button);
      // The portrait's hero is placed by the card's buttonIndex, so the card has to be initialised
      // first.
      MakePortrait(*button, *list[static_cast<size_t>(index)]);
      if (type == currentModelType && index == currentModelNumber) {
        selectedModelData = list[static_cast<size_t>(index)];
        // The saved hero starts out as both the shown and the equipped one.
        currentModelButtonIndex = selectedModelButtonIndex = heroCount;
        chosen = button;
      }
      if (GC::TempModelNumber.Get() == index && GC::TempModelType.Get() == type) rewardButtonIndex = heroCount;
      ++heroCount;
    }
  }
  // Guards back() here and the clamp in jump, whose upper bound would be -1 for an empty list.
  if (heroButtonList.empty()) return;
  heroButtonList.back()->lastButton = true;
  if (chosen)
    chosen->ShowHero();
  else
    FallBackToFirstUnlockedHero();
  const auto jump = [this](int index) {
    index = std::clamp(index, 0, static_cast<int>(heroButtonList.size()) - 1);
    if (HeroButton* b = heroButtonList[static_cast<size_t>(index)].Get()) b->ScrollPanelWithoutTween();
  };
  // Scrolls to the card three places before the chosen one, so that some neighbours on its left
  // stay in view: card 5 scrolls to card 2, card 1 to card 0.
  jump(std::max(selectedModelButtonIndex - 3, 0));
  // Runs second, so a hero just won takes the scroll position over the equipped one.
  if (GC::TempModelNumber.Get() != -1 && rewardButtonIndex != -1) jump(std::max(rewardButtonIndex - 3, 0));
}

// Used when the saved type and number fit no card, for instance on a catalogue that has changed.
// It takes the first unlocked card in row order and saves it, so the next visit finds a match.
void Garage::FallBackToFirstUnlockedHero() {
  for (const auto& card : heroButtonList) {
    HeroButton* button = card.Get();
    if (!button || !button->modelData || !button->modelData->ModelUnlocked()) continue;
    engine::Log::Warning("the saved hero matches no card; " + button->modelData->modelName + " plays instead");
    selectedModelData = button->modelData;
    currentModelButtonIndex = selectedModelButtonIndex = button->buttonIndex;
    button->ShowHero();
    // Saves whatever the current fields and currentHeroUpgrade hold, so the hero has to be shown
    // before this call.
    EquipHero();
    return;
  }
  engine::Log::Error("the garage has no unlocked hero to show");
}

// Hiding needs no more than the first call. On showing, the characters view is set up again and
// the price compared anew, since coins may have been spent or gained on the screen that lay over
// it.
void Garage::ToggleGarageCanvas(bool em) {
  ShowHeroModelAndInterface(em);
  if (em && GC::selectedScreen.Get() == GC::AllScreens::GARAGE_CHARACTER_SELECT) {
    UiPops::Show(unlockHeroDeactivedButton, false);
    SwitchToCharacters();
    SwitchToUpgrades();
    UpdateUnlockButtons();
  }
}

void Garage::ToggleGarageCanvasForDailyLogin(bool em) { ShowHeroModelAndInterface(em); }

void Garage::ShowHeroModelAndInterface(bool show) {
  UpdateCoinsAndGemsBalance();
  UiPops::Show(currentHero, show);
  if (engine::RectTransform* root = currentCanvasRectElement.Get()) root->gameObject().SetActive(show);
}

void Garage::UpdateCoinsAndGemsBalance() {
  // Both pairs of texts are written from the same strings, so the two places that show a balance
  // cannot differ.
  const std::string coins = std::to_string(GC::coins.Get()), gems = std::to_string(GC::gems.Get());
  SetText(coinBalance, coins);
  SetText(coinBalanceOther, coins);
  SetText(gemsBalance, gems);
  SetText(gemsBalanceOther, gems);
}

// The comparison is by pointer, so it holds for the same catalogue entry and not for an equal
// copy. The second condition lets the call through when the model itself is gone, even though its
// data is still current.
void Garage::DisplayHeroInstant(std::shared_ptr<const ModelData> modelData, int buttonIndex, int modelIndex) {
  if (modelData == currentModelData && currentHero) return;
  currentModelData = std::move(modelData);
  currentModelNumber = modelIndex;
  currentModelButtonIndex = buttonIndex;
  // Read from the member, because the parameter has been moved from by now. Null data gives None,
  // and DisplayHero then returns at once.
  currentModelType = currentModelData ? currentModelData->modelType : ECardType::None;
  DisplayHero(true);
}

// With create false the model stays and just the panels, costumes, bars and balances are
// refreshed. With create true the old model is replaced first, since everything below reads the
// record found on the new one.
void Garage::DisplayHero(bool create) {
  if (!currentModelData) return;
  if (create) {
    if (engine::GameObject* old = currentHero.Get()) engine::Destroy(old);
    // The accessory on the old hero is forgotten along with it; for an unlocked hero,
    // ShowUnlockedHero puts the equipped one on the new model through UpdateEquipedItem.
    currentItem = {};
    engine::GameObject* spawn = spanwPoint.Get();
    engine::GameObject* model = engine::Templates::Instantiate(
        currentModelData->modelPrefab, spawn ? spawn->transform().position() : engine::Vector3::zero());
    currentHero = model;
    currentHeroUpgrade = model ? model->GetComponent<HeroUpgrade>() : nullptr;
    // Restarting the wait means that quick browsing leaves one routine pending, not one per hero,
    // and that the latest hero gets its full second.
    StopCoroutine(disableRoutine_);
    disableRoutine_ = StartCoroutine(DisableHeroComponent());
  }
  HeroUpgrade* upgrade = currentHeroUpgrade.Get();
  if (!upgrade) {
    engine::Log::Error("the hero template '" + currentModelData->modelPrefab + "' has no hero record");
    return;
  }
  if (engine::UiText* name = heroName.Get())
    if (auto* term = name->GetComponent<engine::LocalizedText>()) term->SetTerm("names/" + upgrade->myHeroInfo.heroName);
  // Hidden up front for every hero; ShowLockedHero turns it on again for those won as a reward.
  if (engine::UiText* chapter = unlockAtChapterTextElement.Get()) chapter->gameObject().SetActive(false);
  // A hero without a price is free, unless it is won rather than bought.
  const bool free = upgrade->myHeroInfo.unlockCost == 0 && !currentModelData->unlockFromReward;
  if (currentModelData->ModelUnlocked() || free)
    ShowUnlockedHero();
  else
    ShowLockedHero();
  upgrade->myHeroInfo.AssignStatsFromSaveData();
  UpdateHeroCostumeButtons();
  UpdatePlayerDataBars(create);
  UpdateCoinsAndGemsBalance();
}

// The hero counts as equipped when its name equals the saved selectedHero. Play and equip are
// opposites: exactly one of the two is asked to show.
void Garage::ShowUnlockedHero() {
  ShowAll(objectsToHideIfCharacterIsLocked, true);
  ShowAll(objectsToShowIfCharacterIsLocked, false);
  UiPops::Show(unlockHeroDeactivedButton, false);
  const bool equipped = currentHeroUpgrade && currentHeroUpgrade->myHeroInfo.heroName == GC::selectedHero.Get();
  UiPops::Show(chapterSelectPlayButton, equipped);
  UiPops::Show(equipHeroButton, !equipped);
  // ShowLockedHero lowers this flag when it hides the upgrade buttons, so they get their entrance
  // after a locked hero and stay put when moving between unlocked ones.
  if (!upgradeButtonEnable) OnEnterUpgradesButtonAnimation();
  UpdateEquipedItem();
}

// Relies on DisplayHero having checked currentHeroUpgrade and currentModelData; both are used here
// without a test of their own.
void Garage::ShowLockedHero() {
  UpdateUnlockButtons();
  for (GarageStatRow& row : statRows) UiPops::Show(row.upgradeButton, false);
  upgradeButtonEnable = false;
  ShowAll(objectsToHideIfCharacterIsLocked, false);
  ShowAll(objectsToShowIfCharacterIsLocked, true);
  SetText(characterUnlockCost, std::to_string(currentHeroUpgrade->myHeroInfo.unlockCost));
  UiPops::Show(chapterSelectPlayButton, false);
  UiPops::Show(equipHeroButton, false);
  // A hero with a price ends here. For one won as a reward, the buying controls shown above are
  // hidden again and a text on how it is unlocked takes their place.
  if (!currentModelData->unlockFromReward) return;
  ShowAll(objectsToShowIfCharacterIsLocked, false);
  UiPops::Show(unlockHeroDeactivedButton, false);
  if (engine::UiText* chapter = unlockAtChapterTextElement.Get()) {
    chapter->gameObject().SetActive(true);
    if (auto* term = chapter->GetComponent<engine::LocalizedText>()) term->SetTerm(currentModelData->unlockRewardText);
  }
}

void Garage::UpdateUnlockButtons() {
  UiPops::Show(unlockHeroDeactivedButton, false);
  const HeroUpgrade* upgrade = currentHeroUpgrade.Get();
  if (!upgrade) return;
  // Having exactly the price is enough: 500 coins buy a hero of 500, while 499 make the unlock
  // button inert and bring up the deactivated one.
  const bool short_ = GC::coins.Get() < upgrade->myHeroInfo.unlockCost;
  if (engine::Button* unlock = unlockHeroButton.Get()) unlock->SetInteractable(!short_);
  UiPops::Show(unlockHeroDeactivedButton, short_);
}

void Garage::UpdateHeroButton() {
  for (const auto& card : heroButtonList)
    if (HeroButton* b = card.Get()) b->ToggleLockObject();
}

void Garage::UpdateHeroButton(int buttonIndex) {
  for (const auto& card : heroButtonList)
    if (HeroButton* b = card.Get()) b->UpdateButtons(buttonIndex);
}

void Garage::PlayButtonEffect() { GarageEffects::Play(AudioManager::AllSounds::UIBUTTON); }

void Garage::UnlockHero() {
  if (!firstTime.Get()) PlayButtonEffect();
  HeroUpgrade* upgrade = currentHeroUpgrade.Get();
  if (!upgrade || !currentModelData) return;
  // Copied now because DisplayHero(true) below destroys the hero that carries upgrade; that
  // pointer must not be used after it.
  const int cost = upgrade->myHeroInfo.unlockCost;
  if (GC::coins.Get() < cost) {
    OpenStoreCoins();
    engine::Log::Info("not enough coins to unlock player");
    return;
  }
  // The flags first, the coins after: the coins' save carries the flags with it.
  currentModelData->SetModelUnlocked(true);
  currentModelData->SetModelNotification(true);
  GC::coins = GC::coins.Get() - cost;
  UpdateCoinsAndGemsBalance();
  // Builds the hero again with the flag already set, so it takes the unlocked path and
  // currentHeroUpgrade points to the new model before EquipHero reads it.
  DisplayHero(true);
  UpdateHeroButton();
  if (currentModelButtonIndex < static_cast<int>(heroButtonList.size()))
    if (HeroButton* card = heroButtonList[static_cast<size_t>(currentModelButtonIndex)].Get())
      card->EnableUnlockAnimation();
  EquipHero();
}

// Does nothing but play the click when no hero record is on show. Otherwise it makes the shown
// hero the selected one and saves it in two forms: type and number, by which BuildHeroButtons
// finds the card on the next visit, and the name, by which ShowUnlockedHero tells whether a hero
// is equipped.
void Garage::EquipHero() {
  if (!firstTime.Get()) PlayButtonEffect();
  const HeroUpgrade* upgrade = currentHeroUpgrade.Get();
  if (!upgrade) return;
  selectedModelButtonIndex = currentModelButtonIndex;
  selectedModelData = currentModelData;
  GC::CurrentModelType = static_cast<int>(currentModelType);
  GC::CurrentModelNumber = currentModelNumber;
  GC::selectedHero = upgrade->myHeroInfo.heroName;
  UiPops::Show(unlockHeroDeactivedButton, false);
  UiPops::Show(chapterSelectPlayButton, true);
  UiPops::Show(equipHeroButton, false);
  for (const auto& card : heroButtonList)
    if (HeroButton* b = card.Get()) b->ToggleConfirmObject(selectedModelButtonIndex);
}

void Garage::OnClickCharacterButton() {
  // Has to come before Back, which brings back the equipped hero for this screen value alone.
  GC::selectedScreen = GC::AllScreens::GARAGE_CHARACTER_SELECT;
  UiPops::Show(unlockHeroDeactivedButton, false);
  UiPops::Show(chapterSelectPlayButton, true);
  Back();
  SwitchToCharacters();
  SwitchToUpgrades();
  for (const auto& card : heroButtonList)
    if (HeroButton* b = card.Get()) {
      b->ToggleLockObject();
      b->ToggleConfirmObject(selectedModelButtonIndex);
    }
}

void Garage::OnClickAccessoryButton() {
  // With this value set, Back leaves the shown hero as it is, so accessories are tried on the hero
  // the player was looking at.
  GC::selectedScreen = GC::AllScreens::GARAGE_ACCESSORIES_SELECT;
  Back();
  AccessoryButtonEnable();
  UiPops::Show(chapterSelectPlayButton, false);
  SwitchToCustomise();
  ToggleExclamationAccessoryButtonIcon(false);
}

// Slides both strips out and resets the panels; the caller then slides in the one it wants. On the
// characters view it also drops a hero that was browsed but not equipped.
void Garage::Back() {
  if (!firstTime.Get()) PlayButtonEffect();
  SlideOut(playerScrollRect.Get());
  SlideOut(customiseScrollRect.Get());
  UiPops::Show(upgradesPanel, true);
  if (GC::selectedScreen.Get() == GC::AllScreens::GARAGE_CHARACTER_SELECT) {
    if (currentModelData != selectedModelData && selectedModelData) {
      // The equipped hero comes back with its card and list indices, so a later equip saves it.
      currentModelData = selectedModelData;
      currentModelButtonIndex = selectedModelButtonIndex;
      // The saved type and number belong to selectedModelData, because EquipHero writes all of
      // them together.
      currentModelType = static_cast<ECardType>(GC::CurrentModelType.Get());
      currentModelNumber = GC::CurrentModelNumber.Get();
      UpdateHeroButton(selectedModelButtonIndex);
      DisplayHero(true);
    } else {
      // The equipped hero is already on show, so it is enough to put its saved accessory back in
      // place of one being previewed.
      UpdateEquipedItem();
    }
  }
  UiPops::Show(customisePanel, false);
  ShowAll(objectsToHideOnCharacterSelection, false);
}

void Garage::SwitchToCharacters() {
  SlideIn(playerScrollRect.Get(), true);
  UiPops::Show(customisePanel, false);
  UiPops::Show(upgradesPanel, true);
  UiPops::Show(charactersPanel, true);
  ShowAll(objectsToHideOnCharacterSelection, false);
}

void Garage::SwitchToCustomise() {
  SlideIn(customiseScrollRect.Get(), false);
  UiPops::Show(customisePanel, true);
  UiPops::Show(upgradesPanel, true);
  UiPops::Show(charactersPanel, false);
}

// Brings one strip up to height 0 and marks its panel as the active one. Both view buttons are
// hidden during the slide; at its end the button leading to the other view appears, so the player
// cannot switch halfway.
void Garage::SlideIn(engine::RectTransform* strip, bool heroStrip) {
  if (!strip) return;
  UiPops::Show(characterButton, false);
  UiPops::Show(accessoryButton, false);
  characterPanelActive = heroStrip;
  accessoryPanelActive = !heroStrip;
  strip->gameObject().SetActive(true);
  // Stops the slide-out that Back has just begun on the same strip; otherwise two tweens would
  // write its y at once.
  engine::Tweens::Current().Kill(&strip->gameObject());
  // The callback takes a copy of the handle and not this, so it does not depend on the garage when
  // the tween completes.
  engine::Handle<engine::GameObject> other = heroStrip ? accessoryButton : characterButton;
  engine::UiTweens::AnchoredY(*strip, 0, 0.15f).SetEase(engine::Ease::OutQuad).OnComplete([other] {
    UiPops::Show(other, true);
  });
}

// The strip is moved 300 units below its shown place but stays active, so it can slide back in
// from there.
void Garage::SlideOut(engine::RectTransform* strip) {
  if (!strip) return;
  engine::Tweens::Current().Kill(&strip->gameObject());
  engine::UiTweens::AnchoredY(*strip, -300, 0.15f).SetEase(engine::Ease::OutQuad);
}

void Garage::OpenStoreCoins() { OpenStore("coins"); }

void Garage::OpenStoreGems() { OpenStore("gems"); }

void Garage::OpenStore(const char* type) {
  // Stored before the scene is loaded, so the section asked for is already known when the store
  // starts up.
  GC::storeType = std::string(type);
  ToggleGarageCanvas(false);
  PlayButtonEffect();
  // A store that is already open is not loaded a second time on top of itself; it just has the new
  // type to read.
  if (!engine::SceneManager::GetSceneByName("Store").valid())
    engine::SceneManager::LoadScene("Store", engine::LoadSceneMode::Additive);
}

// Switches the components off a second after the hero is made. DisplayHero restarts the wait for
// each new model.
engine::Routine Garage::DisableHeroComponent() {
  co_await engine::WaitForSeconds{1};
  // The shown hero and the portraits' heroes only stand: they neither fight nor walk.
  std::vector<engine::Handle<engine::GameObject>> heroes = portraitHeroes;
  // Pushed onto a local copy taken after the wait, so portraitHeroes keeps its portraits alone and
  // currentHero is the one shown by now. Heroes destroyed in the meantime give null below and are
  // passed over.
  heroes.push_back(currentHero);
  for (const auto& handle : heroes)
    if (engine::GameObject* hero = handle.Get()) {
      if (auto* combat = hero->GetComponent<PlayerCombat>()) combat->SetEnabled(false);
      if (auto* movement = hero->GetComponent<PlayerMovement>()) movement->SetEnabled(false);
    }
}

// Gives a card a live picture: a second copy of its hero on the far stage, filmed by its own
// camera into a texture the card shows. Without a stage or an image on the card it returns
// quietly, and the card has no portrait. With a spacing of 6, card 3 has its hero 18 units along
// z.
void Garage::MakePortrait(HeroButton& card, const ModelData& model) {
  engine::GameObject* stage = portraitStage.Get();
  PortraitView* view = card.heroImage.Get();
  if (!stage || !view) return;
  // The heroes stand in a row across the cameras' view, each camera on its own hero's face.
  const engine::Vector3 at =
      stage->transform().position() + engine::Vector3{0, 0, kPortraitSpacing * static_cast<float>(card.buttonIndex)};
  engine::GameObject* hero = engine::Templates::Instantiate(model.modelPrefab, at);
  if (!hero) return;
  // Recorded so that the next BuildHeroButtons can destroy it and DisableHeroComponent can keep it
  // standing still.
  portraitHeroes.push_back(hero);
  engine::GameObject* eye = engine::GameObject::Create(kPortraitCamera, hero);
  // Head and shoulders, with room above the hair.
  eye->transform().SetPosition(at + engine::Vector3{-1.6f, 1.52f, 0});
  // Aims from the position set just before, so the order matters. The target is 0.07 lower over a
  // distance of 1.6, a slight downward look.
  eye->transform().LookAt(at + engine::Vector3{0, 1.45f, 0});
  auto* camera = eye->AddComponent<engine::Camera>();
  // In degrees, this covers about 0.92 units at a distance of 1.6, from the chest to just above
  // the head. The target is square, so width and height are framed alike.
  camera->fieldOfView = 32;
  camera->backgroundColor = kPortraitBackdrop;
  camera->targetTexture = engine::RenderTexture::Create(kPortraitPixels, kPortraitPixels);
  // Card and camera share one texture, so what the camera draws appears on the card without a
  // copy.
  view->texture = camera->targetTexture;
  eye->AddComponent<PortraitShot>();
}
