#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/reward/chest_draw.h"

// The reward screen of the scene "Reward": opens the boxes of the pending-reward queue one after
// the other. Each chest is drawn and paid (the queue's head leaves in the same save) before its card
// turns, while the counter still shows the balance before it; Continue counts up to the new balance
// and opens the next. With the queue empty the screen closes and adds the scene that sent the boxes.
// The first card of a batch may be doubled once by a rewarded video.
class UIRewardHandler : public engine::Component {
 public:
  std::shared_ptr<const ChestDataHandler> chestData;

  engine::Handle<engine::RectTransform> mysteryBoxContainer;
  engine::Handle<engine::UiImage> chestImage;
  engine::Handle<engine::RectTransform> cardContainer;
  engine::Handle<engine::GameObject> cardBack;
  engine::Handle<engine::GameObject> cardFront;
  engine::Handle<engine::GameObject> cardTitleObjectContainer;
  engine::Handle<engine::GameObject> cardContainerPlusElement;
  engine::Handle<engine::GameObject> cardFrontDuplicate;  // the second face a doubled card shows
  engine::Handle<engine::GameObject> normalConfetti;
  engine::Handle<engine::GameObject> rainbowConfetti;
  engine::Handle<engine::GameObject> chestGlow;
  engine::Handle<engine::GameObject> rewardContainer;
  engine::Handle<engine::UiImage> rewardContainerImageElement;
  engine::Handle<engine::UiText> rewardContainerTextElement;
  engine::Handle<engine::UiImage> cardRewardImageElement;
  engine::Handle<engine::UiImage> cardRewardAccessoryImageElement;
  engine::Handle<engine::UiText> cardRewardTextElement;
  engine::Handle<engine::UiText> rewardTitleTextElement;
  engine::Handle<engine::GameObject> continueButton;
  engine::Handle<engine::GameObject> claimAdButton;

  // Picture names of the balances a card can pay into.
  std::string coinSprite = "coin", gemSprite = "gem", rageSprite = "icon/rage", weaponSprite = "icon/weapon";

  float scaleTweenTime = 0.3f;
  float moveMysteryBoxTweenTime = 0.7f;
  float moveCardContainerTweenTime = 0.7f;
  float waitTime = 0.3f;
  float startPositionMysterBoxContainerY = -100, endPositionMysterBoxContainerY = -200;
  float startPositionCardContainerY = -100, endPositionCardContainerY = 200;
  // Seconds the counter takes to reach the new balance.
  static constexpr float countTime = 0.45f;

  // The prize on the card and the counter's values: the balance before it and the one to count to.
  ChestPrize prize;
  int tempAmount = 0;
  int finalAmount = 0;

  static void RegisterMethods(engine::MethodTable& m);
  void Awake() override;
  void Start() override;

  // Continue: counts up to the new balance, then opens the next box or closes the screen. Ignored
  // while a count or a chest is under way.
  void OnClickCollectButton();
  // Asks for the video that doubles the card on display; once per card.
  void OnClickDoubleAdButton();
  // A watched video: pays the card on display once more, only when its double was asked for and not yet paid.
  void OnAdSucessful();

 private:
  void OpenNext();
  void OpenChest(EChestType chest);
  void ShowPrize();
  void ShowBalance(int amount);
  void ResetCard();
  void OnEnterMysterBoxAnimation(EChestType chest);
  engine::Routine ChestThenCard();
  void OnEnterCardContainerAnimation();
  void FlipCard();
  void ShowButtons();
  void Close();

  engine::RoutineHandle step_;
  bool busy_ = true;  // counting or opening: Continue waits
  bool doubleOffered_ = false;
  bool doubleAsked_ = false;  // a video for this card was started
  bool doubled_ = false;
  bool closing_ = false;
};
