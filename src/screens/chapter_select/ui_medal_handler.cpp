/*
 * Paints the current chapter's four medals and runs the claim of one of them. UpdateMedalData
 * resets each medal, marks the claimed ones, and for the first that can be claimed commits the
 * gift and starts ClaimRoutine, which ends in GoToGift. The medal index 0 to 3 ties everything
 * together: it addresses the parallel widget lists, gives the level type through
 * LevelTypeFromStored, and selects the gift. Init has to come first, because the calls to the
 * chapter-select screen are skipped while its handle is empty.
 */
#include "screens/chapter_select/ui_medal_handler.h"

#include "core/audio/audio_manager.h"
#include "core/catalogue/inventory.h"
#include "core/flow/scene_loader.h"
#include "core/saves/game_constants.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "garage/rewards/credit.h"
#include "screens/chapter_select/ui_chaper_select_handler.h"
#include "screens/effects/ui_pops.h"
#include "screens/language/localization_dont_destroy.h"

namespace {

// Returns null for an index outside the list as well as for an empty handle, so callers need one
// test even when a widget list is shorter than four.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size()
             ? list[static_cast<std::size_t>(index)].Get()
             : nullptr;
}

void Scale(engine::GameObject* o, float to, float seconds, engine::Ease ease) {
  if (!o) return;
  // The claim scales the same object several times; the previous tween is ended so that two do not
  // write one scale.
  engine::Tweens::Current().Kill(o);
  engine::Tweens::Current().Scale(o, to, seconds).SetEase(ease);
}

engine::GameObject* ObjectOf(engine::UiImage* image) { return image ? &image->gameObject() : nullptr; }

// Tells the garage which card plays the unlock: the hero's place in the first rarity list holding it.
void HandOffWonHero(const ModelData& hero) {
  const Inventory* inventory = Inventory::instance.Get();
  if (!inventory) return;
  for (ECardType type : {ECardType::Common, ECardType::Epic, ECardType::Rare}) {
    const auto& list = inventory->ModelData().Of(type);
    // Compared by address, not by name, so the hero must be the inventory's own object, as the one
    // from HeroOf is. Without a match the two Temp values stay as they were.
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].get() == &hero) {
        GameConstants::TempModelNumber = static_cast<int>(i);
        GameConstants::TempModelType = hero.modelType;
        return;
      }
  }
}

}  // namespace

void UIMedalHandler::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnLevel1RewardButtonClick", &UIMedalHandler::OnLevel1RewardButtonClick);
  m.Add("OnLevel2RewardButtonClick", &UIMedalHandler::OnLevel2RewardButtonClick);
  m.Add("OnLevel3RewardButtonClick", &UIMedalHandler::OnLevel3RewardButtonClick);
  m.Add("OnLevel4RewardButtonClick", &UIMedalHandler::OnLevel4RewardButtonClick);
  m.Add("OnBackButtonClick", &UIMedalHandler::OnBackButtonClick);
}

void UIMedalHandler::Init(UIChaperSelectHandler& chapterSelect) { chapterSelect_ = &chapterSelect; }

void UIMedalHandler::ToggleGameObject(bool show) { UiPops::Show(panel, show); }

// Null stands for several cases alike: no medal data, no inventory, no hero named for the chapter,
// or a name that no card carries. Claim and GoToGift then both treat the fourth medal as a box.
std::shared_ptr<const ModelData> UIMedalHandler::HeroOf(int chapter) const {
  const Inventory* inventory = Inventory::instance.Get();
  const std::string name = medalData ? medalData->HeroOf(chapter) : std::string();
  if (!inventory || name.empty()) return nullptr;
  for (ECardType type : {ECardType::Common, ECardType::Epic, ECardType::Rare})
    for (const auto& card : inventory->ModelData().Of(type))
      if (card->modelName == name) return card;
  return nullptr;
}

void UIMedalHandler::UpdateMedalData() {
  // Read once for the whole pass, because claiming medal 0 adds 1 to the saved CurrentChapter. If
  // chapter 2 is claimed, the remaining medals are still painted for 2 and not for 3.
  const int chapter = GameConstants::CurrentChapter;
  if (chapter == 0) return;
  // The old routine's later steps would otherwise animate medals that are reset below.
  if (claim_) StopCoroutine(claim_);
  // A claim cut short must not leave chapter select blocked.
  UIChaperSelectHandler* chapterSelect = chapterSelect_.Get();
  if (chapterSelect) UiPops::Show(chapterSelect->blockMask, false);
  counter = 0;
  rewardAnimationActive = false;
  clickable.fill(false);
  for (int i = 0; i < kMedals; ++i) {
    ResetMedal(i, chapter);
    const ELevelType type = LevelTypeFromStored(i);
    if (!GameConstants::GetChapterRewardState(chapter, type)) continue;
    // Counts earned medals whether or not they are claimed, so two earned and one claimed reads
    // "2/4".
    ++counter;
    if (GameConstants::GetChapterReward(chapter, type)) {
      ShowClaimed(i);
      continue;
    }
    // The flag is tested first so that Claim, which writes the save, is not called again in this
    // pass. If medals 1 and 2 are both waiting, 1 is paid now and 2 stays painted as locked until
    // a later refresh.
    if (rewardAnimationActive || !Claim(chapter, i)) continue;
    rewardAnimationActive = true;
    // Kept for GoToGift, which looks up the hero only after the animation has ended.
    claimChapter_ = chapter;
    if (chapterSelect) UiPops::Show(chapterSelect->blockMask, true);
    if (AudioManager* audio = AudioManager::instance.Get())
      audio->PlayOneShot(AudioManager::AllSounds::MedalUnlockReward);
    // Set just before the simulated click; this is what lets OnRewardButtonClick start the
    // routine.
    clickable[static_cast<std::size_t>(i)] = true;
    OnRewardButtonClick(i);
  }
  if (engine::UiText* count = medalCountTextElement.Get()) count->SetText(std::to_string(counter) + "/4");
  // Pending boxes wait while a claim is animating, because its own GoToGift decides where the
  // player goes next.
  if (!rewardAnimationActive && !GameConstants::RewardData.Empty()) {
    engine::Log::Info("chapter select: boxes are still pending; the reward screen opens them");
    OpenReward(false);
  }
}

void UIMedalHandler::ResetMedal(int medal, int chapter) {
  if (engine::UiImage* image = At(medalSlots, medal)) {
    image->SetEnabled(false);
    image->gameObject().transform().SetLocalScale({0, 0, 0});
  }
  if (engine::UiImage* lock = At(medalRewardLockObject, medal)) {
    lock->SetPicture(lockedSprite);
    lock->gameObject().SetActive(true);
    lock->gameObject().transform().SetLocalScale({1, 1, 1});
  }
  if (engine::GameObject* mark = At(medalRewardConfirmObject, medal)) mark->SetActive(false);
  const std::shared_ptr<const ModelData> hero = HeroOf(chapter);
  if (engine::UiImage* portrait = characterImageElement.Get())
    portrait->SetPicture(hero ? "portrait/" + hero->modelName : "chest");
  if (engine::UiText* gift = At(medalRewardTextElements, medal)) {
    // The fourth medal promises a hero only when the chapter has one; otherwise it reads as a box,
    // like medals 1 and 2.
    const char* term = medal == 0 ? "medals/nextChapter" : medal == 3 && hero ? "medals/hero" : "medals/box";
    gift->SetText(LocalizationDontDestroy::Translate(term));
  }
}

void UIMedalHandler::ShowClaimed(int medal) {
  if (engine::UiImage* image = At(medalSlots, medal)) {
    image->SetEnabled(true);
    image->gameObject().transform().SetLocalScale({1, 1, 1});
  }
  if (engine::UiImage* lock = At(medalRewardLockObject, medal)) {
    lock->SetPicture(unlockedSprite);
    lock->gameObject().SetActive(false);
  }
  if (engine::GameObject* mark = At(medalRewardConfirmObject, medal)) mark->SetActive(true);
}

bool UIMedalHandler::Claim(int chapter, int medal) {
  // Leaves before a credit is made, so the medal stays unclaimed instead of being marked without
  // its gift.
  if (!medalData) {
    engine::Log::Error("chapter select: the medal gifts did not load; no medal is claimed");
    return false;
  }
  Credit credit;
  credit.Claim(GameConstants::ChapterRewardKey(chapter, LevelTypeFromStored(medal)));
  if (!credit.allowed()) return false;
  const std::shared_ptr<const ModelData> hero = medal == 3 ? HeroOf(chapter) : nullptr;
  if (medal == 0) credit.Add(GameConstants::CurrentChapter, 1);
  if (medal == 1) credit.Queue(medalData->level2Reward);
  if (medal == 2) credit.Queue(medalData->level3Reward);
  // Medal 3 gives either the box or the hero, decided by the same HeroOf lookup that GoToGift
  // repeats later.
  if (medal == 3 && !hero) credit.Queue(medalData->level4Reward);
  if (hero) {
    // Every hero owned so far is seen, so the garage shows only the won one as new.
    if (Inventory* inventory = Inventory::instance.Get()) inventory->TurnOffAllModelNotification();
    credit.Unlock(*hero);
  }
  // The result decides whether UpdateMedalData starts the animation, so a commit that fails shows
  // no gift.
  return credit.Commit();
}

void UIMedalHandler::OnRewardButtonClick(int medal) {
  engine::GameObject* button = At(medalReward, medal);
  if (!button) return;
  UiPops::Press(*button);
  // A tap on a medal that is not being claimed gets the press effect and nothing more.
  if (!clickable[static_cast<std::size_t>(medal)]) return;
  if (UIChaperSelectHandler* chapterSelect = chapterSelect_.Get()) chapterSelect->OnClickMedalButton();
  claim_ = StartCoroutine(ClaimRoutine(medal));
}

// The waits add up to 0.7 + 0.7 + 0.15 + 0.7 + 0.5 = 2.75 seconds before GoToGift. Widgets are
// looked up again after each wait, since they may be gone by then.
engine::Routine UIMedalHandler::ClaimRoutine(int medal) {
  // Cleared before the first wait, so a second tap during the animation cannot start another
  // routine.
  clickable[static_cast<std::size_t>(medal)] = false;
  engine::UiImage* image = At(medalSlots, medal);
  if (image) image->SetEnabled(true);
  co_await engine::WaitForSeconds{0.7f};
  if ((image = At(medalSlots, medal))) {
    image->gameObject().transform().SetLocalScale({0, 0, 0});
    // Grows past its final size to 2; the next step brings it back to 1.
    Scale(&image->gameObject(), 2, 0.7f, engine::Ease::OutBack);
  }
  co_await engine::WaitForSeconds{0.7f};
  if ((image = At(medalSlots, medal))) Scale(&image->gameObject(), 1, 0.15f, engine::Ease::OutQuad);
  co_await engine::WaitForSeconds{0.15f};
  Scale(ObjectOf(At(medalRewardLockObject, medal)), 1.5f, 0.7f, engine::Ease::OutBack);
  co_await engine::WaitForSeconds{0.7f};
  if (engine::UiImage* lock = At(medalRewardLockObject, medal)) {
    lock->SetPicture(unlockedSprite);
    Scale(&lock->gameObject(), 0, 0.5f, engine::Ease::OutQuad);
  }
  co_await engine::WaitForSeconds{0.5f};
  if (engine::GameObject* mark = At(medalRewardConfirmObject, medal)) mark->SetActive(true);
  // The gift may refresh the screen, which must not stop this routine from its own end.
  claim_ = {};
  GoToGift(medal);
}

void UIMedalHandler::GoToGift(int medal) {
  UIChaperSelectHandler* chapterSelect = chapterSelect_.Get();
  const std::shared_ptr<const ModelData> hero = medal == 3 ? HeroOf(claimChapter_) : nullptr;
  if (medal == 0) {
    // The chapter gift stays on this screen, so the panel is closed and the block mask lifted
    // here. The other gifts leave chapter select through a scene load.
    OnBackButtonClick();
    if (chapterSelect) {
      chapterSelect->SelectChapter();
      UiPops::Show(chapterSelect->blockMask, false);
      chapterSelect->ActiveRateCoroutine();
    }
    return;
  }
  if (!hero) return OpenReward(true);
  // The card to play is stored before the garage scene is requested.
  HandOffWonHero(*hero);
  if (SceneLoader* loader = SceneLoader::instance.Get())
    loader->LoadScene("", "Garage", SceneLoader::ALLLoadSceneMode::UNLOAD_AND_LOAD, &gameObject());
}

void UIMedalHandler::OpenReward(bool offerDouble) {
  GameConstants::showButtons = offerDouble;
  GameConstants::someSceneToTheReward = "ChapterSelect";
  if (SceneLoader* loader = SceneLoader::instance.Get())
    return loader->LoadScene("", "Reward", SceneLoader::ALLLoadSceneMode::UNLOAD_AND_LOAD, &gameObject());
  // Without a loader, this scene is unloaded and the reward scene added directly.
  engine::SceneManager::UnloadScene(gameObject());
  engine::SceneManager::LoadScene("Reward", engine::LoadSceneMode::Additive);
}

void UIMedalHandler::OnEnterAnimation() {
  UiPops::Show(panel, true);
  delay = 0;
  for (int i = 0; i < kMedals; ++i) {
    // A medal's three parts share one delay, giving starts of 0, 0.05, 0.10 and 0.15 seconds at
    // the default delayValue. A missing part is skipped without shifting the others.
    for (engine::GameObject* part :
         {ObjectOf(At(medalEmptySlots, i)), ObjectOf(At(medalSlots, i)), At(medalReward, i)})
      if (part) UiPops::PopIn(*part, delay);
    delay += delayValue;
  }
}

void UIMedalHandler::OnBackButtonClick() {
  if (UIChaperSelectHandler* chapterSelect = chapterSelect_.Get()) chapterSelect->OnClickMedalBackButton();
  UiPops::Show(panel, false);
  UiPops::Press(backButton);
}
