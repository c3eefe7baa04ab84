#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/chapter_select/medal_data.h"

class UIChaperSelectHandler;
struct ModelData;

// The medal panel of chapter select: the current chapter's four medals, one per difficulty. A
// refresh claims the first earned, unclaimed medal: its claimed flag and its gift land in one save
// before the claim's animation (EASY: the next chapter; MEDIUM and HARD: a box for the reward
// screen; INSANE: the chapter's hero, or a box where the chapter has none). When the animation ends
// the player is taken to the gift. A refresh with nothing to claim opens boxes a quit left pending.
class UIMedalHandler : public engine::Component {
 public:
  static constexpr int kMedals = 4;
  // Pictures of the four medals, and of their gifts' lock while unclaimed.
  static constexpr std::array<const char*, kMedals> kMedalPictures = {"medal/bronze", "medal/silver",
                                                                      "medal/gold", "medal/insane"};

  std::vector<engine::Handle<engine::UiImage>> medalEmptySlots;
  std::vector<engine::Handle<engine::UiImage>> medalSlots;
  std::vector<engine::Handle<engine::GameObject>> medalReward;
  std::vector<engine::Handle<engine::UiImage>> medalRewardLockObject;
  std::vector<engine::Handle<engine::GameObject>> medalRewardConfirmObject;
  std::vector<engine::Handle<engine::UiText>> medalRewardTextElements;  // what each medal gives
  engine::Handle<engine::GameObject> panel;
  engine::Handle<engine::GameObject> backButton;
  engine::Handle<engine::UiText> medalCountTextElement;
  engine::Handle<engine::UiImage> characterImageElement;
  std::string lockedSprite = "lock", unlockedSprite = "icon/check";
  std::shared_ptr<const MedalDataHandler> medalData;

  int counter = 0;                        // medals earned in the current chapter
  std::array<bool, kMedals> clickable{};  // the medal whose claim is starting
  bool rewardAnimationActive = false;
  float delay = 0;
  float delayValue = 0.05f;

  static void RegisterMethods(engine::MethodTable& m);
  // Remembers the chapter-select screen.
  void Init(UIChaperSelectHandler& chapterSelect);
  void ToggleGameObject(bool show);
  // Shows the current chapter's medals and claims at most one; nothing in the tutorial chapter.
  void UpdateMedalData();
  // Opens the panel with staggered pop-ins.
  void OnEnterAnimation();
  void OnLevel1RewardButtonClick() { OnRewardButtonClick(0); }
  void OnLevel2RewardButtonClick() { OnRewardButtonClick(1); }
  void OnLevel3RewardButtonClick() { OnRewardButtonClick(2); }
  void OnLevel4RewardButtonClick() { OnRewardButtonClick(3); }
  void OnBackButtonClick();

 private:
  void ResetMedal(int medal, int chapter);
  void ShowClaimed(int medal);
  // Writes the claimed flag and the gift in one credit; false when the medal was already claimed.
  bool Claim(int chapter, int medal);
  void OnRewardButtonClick(int medal);
  engine::Routine ClaimRoutine(int medal);
  void GoToGift(int medal);
  // Replaces chapter select by the reward screen, which returns to it; offerDouble lets its first card be
  // doubled.
  void OpenReward(bool offerDouble);
  std::shared_ptr<const ModelData> HeroOf(int chapter) const;

  engine::Handle<UIChaperSelectHandler> chapterSelect_;
  engine::RoutineHandle claim_;
  int claimChapter_ = 0;
};
