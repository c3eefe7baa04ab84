/*
 * Works through the saved queue of boxes in a loop: count up, look at the head, draw and pay it,
 * animate chest and card, show the buttons, wait for a press. Start enters the loop through the
 * Continue handler, so the first box opens without a press. From there tween completions and one
 * coroutine pass control on, and busy_ stays set from the press until ShowButtons. The payment is
 * saved before its animation begins, so the later steps only present it. The exception is a
 * watched video, which pays the same prize again while the card is on display.
 */
#include "screens/reward/ui_reward_handler.h"

#include "core/audio/audio_manager.h"
#include "core/catalogue/accessory_data.h"
#include "core/catalogue/inventory.h"
#include "core/online/ads_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pictures.h"
#include "engine/ui/ui_tweens.h"
#include "garage/rewards/credit.h"
#include "screens/effects/ui_pops.h"
#include "screens/language/localization_dont_destroy.h"

namespace {

using Sound = AudioManager::AllSounds;

// Does nothing when there is no audio manager, so callers need no check of their own.
void Play(Sound sound) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayOneShot(sound);
}

// Kinds other than Silver and Golden share the brown of the default branch; a new kind needs its
// own case to look different.
engine::Color ChestTint(EChestType chest) {
  switch (chest) {
    case EChestType::Silver:
      return {0.82f, 0.85f, 0.92f, 1};
    case EChestType::Golden:
      return {1.0f, 0.8f, 0.2f, 1};
    default:
      return {0.72f, 0.47f, 0.25f, 1};
  }
}

// Like the two helpers below, skips a handle that resolves to null, so an unset part costs only
// its own update.
void SetPicture(const engine::Handle<engine::UiImage>& image, const std::string& picture) {
  if (engine::UiImage* i = image.Get()) i->SetPicture(picture);
}

void SetText(const engine::Handle<engine::UiText>& text, const std::string& value) {
  if (engine::UiText* t = text.Get()) t->SetText(value);
}

void ScaleTo(const engine::Handle<engine::GameObject>& part, engine::Vector3 scale) {
  if (engine::GameObject* o = part.Get()) o->transform().SetLocalScale(scale);
}

}  // namespace

void UIRewardHandler::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnClickCollectButton", &UIRewardHandler::OnClickCollectButton);
  m.Add("OnClickDoubleAdButton", &UIRewardHandler::OnClickDoubleAdButton);
}

void UIRewardHandler::Awake() {
  // The callback may come at any time: OnAdSucessful checks for itself whether a double is due.
  AdsManager::RegisterRewardHandler(AdsManager::RewardTarget::RewardScreen, *this,
                                    [this] { OnAdSucessful(); });
  UiPops::Show(chestGlow, false);
  UiPops::Show(normalConfetti, false);
  UiPops::Show(rainbowConfetti, false);
}

void UIRewardHandler::Start() {
  if (engine::UiImage* accessory = cardRewardAccessoryImageElement.Get())
    accessory->gameObject().SetActive(false);
  // busy_ starts out true and must be cleared before the call, which would otherwise return at its
  // first check. The first count runs from 0 to 0 and merely leads to OpenNext.
  busy_ = false;
  OnClickCollectButton();
  // Asked for this early because ShowButtons offers the double only if a video is already loaded
  // by then.
  if (AdsManager* ads = AdsManager::instance.Get()) ads->RequestRewardedAd();
}

void UIRewardHandler::OnClickCollectButton() {
  if (busy_) return;
  // Held through the count and the whole chest animation. Each path from here must end in
  // ShowButtons or Close, or Continue stays dead.
  busy_ = true;
  Play(Sound::UIBUTTON);
  UiPops::Show(continueButton, false);
  UiPops::Show(claimAdButton, false);
  // Withdraws the offer along with the button. A video that ends after this point pays nothing,
  // since prize is about to be replaced by the next draw.
  doubleOffered_ = doubleAsked_ = false;
  // Adding 0.5 before the cast rounds to the nearest whole number: 149.6 becomes 150.1 and shows
  // as 150, where a bare cast would show 149.
  engine::Tweens::Current()
      .Value(&gameObject(), static_cast<float>(tempAmount), static_cast<float>(finalAmount), countTime,
             [this](float value) { ShowBalance(static_cast<int>(value + 0.5f)); })
      .OnComplete([this] { OpenNext(); });
}

void UIRewardHandler::ShowBalance(int amount) { SetText(rewardContainerTextElement, std::to_string(amount)); }

void UIRewardHandler::OpenNext() {
  // The counter has arrived at finalAmount, so that becomes the balance any further count starts
  // from.
  tempAmount = finalAmount;
  // Read anew on every pass, because OpenChest and the skip below both shorten the saved queue.
  const std::vector<RewardData> queue = GameConstants::RewardData.Get();
  if (queue.empty()) return Close();
  const EChestType chest = ChestOf(queue.front().RewardType());
  if (chest != EChestType::None) return OpenChest(chest);
  engine::Log::Warning(engine::Str("reward screen: skipped a queued entry of kind ",
                                   static_cast<int>(queue.front().RewardType()), ", which is not a box"));
  // The entry has to leave the saved queue before the recursion, which would otherwise meet the
  // same head again. Each call drops one entry, and busy_ stays set throughout.
  Credit().TakeQueueHead().Commit();
  OpenNext();
}

// Brackets the payment with two reads of the balance. With 100 coins and a prize of 50, tempAmount
// is 100 and finalAmount 150; the card appears over 100 and Continue counts to 150.
void UIRewardHandler::OpenChest(EChestType chest) {
  // Null when no chest data is set; Draw is called all the same and gets the null.
  const UIChestData* table = chestData ? chestData->TableOf(chest) : nullptr;
  Inventory* inventory = Inventory::instance.Get();
  prize = ChestDraw::Draw(table, chest, inventory);
  // Everything owned so far is seen, so the garage marks only the new accessory as new.
  if (prize.accessory && inventory) inventory->TurnOffAllAccessoryNotification();
  // Null for a prize kind that has no balance. Both amounts are then 0 and ShowPrize hides the
  // counter.
  const SavedInt* balance = Credit::BalanceOf(prize.type);
  tempAmount = balance ? balance->Get() : 0;
  // Must come after tempAmount is read, or the counter would start from the balance that already
  // includes the prize.
  if (!ChestDraw::Pay(prize)) {
    engine::Log::Error("reward screen: the queue emptied under an open chest; it paid nothing");
    return Close();
  }
  finalAmount = balance ? balance->Get() : tempAmount;
  doubled_ = false;
  // Fills the card before the animation starts, while a previous card is still to be shrunk away
  // by ResetCard.
  ShowPrize();
  OnEnterMysterBoxAnimation(chest);
}

// Sets texts and pictures from prize alone. An accessory uses its own image element and a balance
// shows the counter; these are two separate tests.
void UIRewardHandler::ShowPrize() {
  const bool accessory = prize.accessory != nullptr;
  const bool counted = Credit::BalanceOf(prize.type) != nullptr;
  UiPops::Show(rewardContainer, counted);
  SetText(rewardTitleTextElement, prize.title.empty() ? "" : LocalizationDontDestroy::Translate(prize.title));
  SetText(cardRewardTextElement, counted ? "+ " + std::to_string(prize.amount) : "");
  std::string picture;
  switch (prize.type) {
    case ERewardType::Coins:
      picture = coinSprite;
      break;
    case ERewardType::Gems:
      picture = gemSprite;
      break;
    case ERewardType::RageMeter:
      picture = rageSprite;
      break;
    case ERewardType::Weapon:
      picture = weaponSprite;
      break;
    // Other kinds leave the name empty, which keeps the plain card image hidden further down.
    default:
      break;
  }
  if (accessory) picture = prize.accessory->accessoryPrefabSprite;
  SetPicture(cardRewardImageElement, picture);
  // Both card images get the same picture, but at most one is active: the accessory image for an
  // accessory, the plain one for any other prize with a picture.
  SetPicture(cardRewardAccessoryImageElement, picture);
  SetPicture(rewardContainerImageElement, picture);
  if (engine::UiImage* image = cardRewardImageElement.Get())
    image->gameObject().SetActive(!accessory && !picture.empty());
  if (engine::UiImage* image = cardRewardAccessoryImageElement.Get())
    image->gameObject().SetActive(accessory);
  // These two parts mark a doubled card, so they are hidden again for every new prize.
  UiPops::Show(cardContainerPlusElement, false);
  UiPops::Show(cardFrontDuplicate, false);
}

void UIRewardHandler::ResetCard() {
  engine::RectTransform* card = cardContainer.Get();
  if (!card) return;
  // A tween still running on the card would go on writing over the values set below.
  engine::Tweens::Current().Kill(&card->gameObject());
  card->transform().SetLocalScale({0, 0, 1});
  card->anchoredPosition = {0, startPositionCardContainerY};
  ScaleTo(cardBack, {1, 1, 1});
  // Zero width stands for a face turned edge-on: the card begins with its back showing, and
  // FlipCard swaps the widths.
  ScaleTo(cardFront, {0, 1, 1});
  ScaleTo(cardTitleObjectContainer, {0, 1, 1});
}

void UIRewardHandler::OnEnterMysterBoxAnimation(EChestType chest) {
  Play(Sound::CHEST_OPENED);
  UiPops::Show(chestGlow, false);
  UiPops::Show(normalConfetti, false);
  UiPops::Show(rainbowConfetti, false);
  // Hides the previous card while the chest drops in; the card's own entrance resets it once more.
  ResetCard();
  if (engine::UiImage* image = chestImage.Get()) image->SetColor(ChestTint(chest));
  if (engine::RectTransform* box = mysteryBoxContainer.Get()) {
    engine::Tweens& tweens = engine::Tweens::Current();
    tweens.Kill(&box->gameObject());
    box->transform().SetLocalScale({0, 0, 1});
    box->anchoredPosition = {0, startPositionMysterBoxContainerY};
    tweens.Scale(&box->gameObject(), engine::Vector3{1, 1, 1}, scaleTweenTime).SetEase(engine::Ease::OutQuad);
    engine::UiTweens::AnchoredY(*box, endPositionMysterBoxContainerY, moveMysteryBoxTweenTime)
        .SetEase(engine::Ease::OutBounce);
  }
  // Only one wait may be pending, or the card would enter twice for one chest.
  if (step_) StopCoroutine(step_);
  step_ = StartCoroutine(ChestThenCard());
}

engine::Routine UIRewardHandler::ChestThenCard() {
  // Lets the box land and rest before the card comes: 0.7 + 0.3 = 1 second with the default times.
  co_await engine::WaitForSeconds{moveMysteryBoxTweenTime + waitTime};
  OnEnterCardContainerAnimation();
}

void UIRewardHandler::OnEnterCardContainerAnimation() {
  Play(Sound::TREASURE_CHEST);
  UiPops::Show(chestGlow, true);
  UiPops::Show(normalConfetti, true);
  ResetCard();
  // The prize is already in the saved balance, yet the counter shows the amount before it until
  // Continue is pressed.
  ShowBalance(tempAmount);
  engine::Log::Info(engine::Str("temp amount ", tempAmount));
  engine::RectTransform* card = cardContainer.Get();
  // Without a card no tween would complete, so the buttons are shown directly; otherwise busy_
  // would never clear.
  if (!card) return ShowButtons();
  engine::Tweens::Current()
      .Scale(&card->gameObject(), engine::Vector3{1, 1, 1}, scaleTweenTime)
      .SetEase(engine::Ease::OutQuad);
  engine::UiTweens::AnchoredY(*card, endPositionCardContainerY, moveCardContainerTweenTime)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([this] { FlipCard(); });
}

// Staggers the turn: the back closes from 0 to 0.1 s, the title opens from 0.15 to 0.25 s and the
// front from 0.2 to 0.3 s, so back and front are never seen together.
void UIRewardHandler::FlipCard() {
  UiPops::Show(rainbowConfetti, true);
  engine::Tweens& tweens = engine::Tweens::Current();
  if (engine::GameObject* back = cardBack.Get()) tweens.ScaleX(back, 0, 0.1f).SetEase(engine::Ease::OutQuad);
  if (engine::GameObject* front = cardFront.Get())
    tweens.ScaleX(front, 1, 0.1f).SetDelay(0.2f).SetEase(engine::Ease::OutQuad);
  if (engine::GameObject* title = cardTitleObjectContainer.Get())
    tweens.ScaleX(title, 1, 0.1f).SetDelay(0.15f).SetEase(engine::Ease::OutQuad);
  engine::RectTransform* card = cardContainer.Get();
  if (!card) return ShowButtons();
  engine::UiTweens::AnchoredX(*card, 0, 0.2f).SetEase(engine::Ease::OutQuad);
  // The card already stands at this height, so the tween moves nothing and serves as a pause, 0.7
  // s by default, before the buttons appear.
  engine::UiTweens::AnchoredY(*card, endPositionCardContainerY, moveCardContainerTweenTime)
      .OnComplete([this] { ShowButtons(); });
}

void UIRewardHandler::ShowButtons() {
  UiPops::Show(continueButton, true);
  AdsManager* ads = AdsManager::instance.Get();
  // Needs all four: the batch's flag still set, a prize with a balance, an ads manager and a
  // loaded video.
  doubleOffered_ = GameConstants::showButtons.Get() && Credit::BalanceOf(prize.type) && ads &&
                   ads->CheckIfRewardedAdIsLoaded();
  UiPops::Show(claimAdButton, doubleOffered_);
  // Cleared only after the test above has read it, and whether or not the offer was made, so later
  // cards get no double.
  GameConstants::showButtons = false;
  busy_ = false;
}

void UIRewardHandler::OnClickDoubleAdButton() {
  if (!doubleOffered_ || doubleAsked_ || doubled_) return;
  Play(Sound::UIBUTTON);
  AdsManager* ads = AdsManager::instance.Get();
  // Stays false when the video could not be started, which leaves the button usable for another
  // try.
  doubleAsked_ = ads && ads->showRewardedAdVideo();
}

void UIRewardHandler::OnAdSucessful() {
  if (!doubleAsked_ || doubled_) return;
  // Set before paying, so a repeated callback stops at the check above even if this payment fails.
  doubled_ = true;
  doubleAsked_ = false;
  const SavedInt* balance = Credit::BalanceOf(prize.type);
  // Pays without TakeQueueHead, because the box left the queue with the first payment.
  if (!balance || !Credit().Pay(prize.type, prize.amount).Commit()) return;
  // tempAmount is left alone, so Continue covers both payments in one count: from 100 to 200 for
  // 50 coins doubled.
  finalAmount = balance->Get();
  ShowBalance(tempAmount);
  SetText(cardRewardTextElement, "+ " + std::to_string(prize.amount));
  UiPops::Show(cardContainerPlusElement, true);
  UiPops::Show(cardFrontDuplicate, true);
  UiPops::Show(continueButton, true);
  UiPops::Show(claimAdButton, false);
}

void UIRewardHandler::Close() {
  if (closing_) return;
  closing_ = true;
  // Taken by value before the unload. An empty name means that no scene is added afterwards.
  const std::string back = GameConstants::someSceneToTheReward.Get();
  engine::SceneManager::UnloadScene(gameObject());
  if (!back.empty()) engine::SceneManager::LoadScene(back, engine::LoadSceneMode::Additive);
}
