/*
 * Builds the reward screen: a chest, a card that comes out of it, two confetti sprays, a balance
 * counter and the continue and double buttons. The builder loads the loot tables, puts a
 * UIRewardHandler on the root object and stores the parts it creates in the handler's fields. What
 * happens afterwards is left to that handler, which gets the button clicks by method name through
 * the root. Parts made later lie over earlier ones, so the order of creation is also the drawing
 * order.
 */
#include "content/scenes/reward_scene.h"

#include <string>

#include "content/templates/hud_parts.h"
#include "content/templates/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/reward/ui_reward_handler.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kDark{0.12f, 0.14f, 0.2f, 0.96f}, kBlue{0.22f, 0.46f, 0.86f, 1}, kGreen{0.2f, 0.7f, 0.3f, 1};
const Color kOrange{0.93f, 0.55f, 0.15f, 1}, kGold{1.0f, 0.82f, 0.2f, 1}, kCream{0.98f, 0.95f, 0.86f, 1};

// Returns the object instead of the image, since most callers store or parent it; those that need
// the picture fetch its UiImage.
GameObject* Part(const std::string& name, GameObject* parent, const char* picture, Color tint, Vector2 at,
                 Vector2 size) {
  return &MakeDecoration(name, parent, picture, tint, at, size)->gameObject();
}

// A spray of stars around the card; colours vary for the rainbow spray.
GameObject* Confetti(const std::string& name, GameObject* parent, bool rainbow) {
  GameObject* spray = &MakeElement(name, parent, {0, 150}, {10, 10})->gameObject();
  const Color rainbowColours[] = {{0.95f, 0.3f, 0.3f, 1},
                                  {1, 0.7f, 0.2f, 1},
                                  {0.3f, 0.8f, 0.4f, 1},
                                  {0.3f, 0.6f, 1, 1},
                                  {0.7f, 0.4f, 0.9f, 1}};
  // Even bits go left and odd ones right, 300 to 480 from the centre, while y climbs from -180 to
  // 180. Bit 2 lands at {-390, -100} and bit 7 at {390, 100}: five steps apart means the same
  // distance and colour on the opposite side.
  for (int i = 0; i < 10; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const Vector2 at{side * (300.0f + 45.0f * static_cast<float>(i % 5)),
                     -180.0f + 40.0f * static_cast<float>(i)};
    Part("Bit" + std::to_string(i), spray, "star", rainbow ? rainbowColours[i % 5] : kGold, at, {48, 48});
  }
  return spray;
}

void BuildCard(UIRewardHandler& screen, GameObject* root) {
  // The card starts at {0, -100}, the same place as the chest's container, so it can rise out of
  // the chest.
  engine::RectTransform* card = MakeElement("CardContainer", root, {0, -100}, {360, 400});
  screen.cardContainer = card;
  GameObject* cardObject = &card->gameObject();
  // Made first and shifted by {36, -30}, so it peeks out from behind the card like a second one.
  screen.cardFrontDuplicate = Part("CardFrontDuplicate", cardObject, "panel", kCream, {36, -30}, {360, 400});
  GameObject* back = Part("CardBack", cardObject, "panel", kBlue, {}, {360, 400});
  Part("Star", back, "star", kGold, {}, {200, 200});
  screen.cardBack = back;
  // Back and front have the same size and place. The front is made later and covers the back as
  // long as both are active.
  GameObject* front = Part("CardFront", cardObject, "panel", kCream, {}, {360, 400});
  screen.cardFront = front;
  // The coin is a starting picture for both images. They overlap on the card front, the accessory
  // one being larger (240 against 200), and both are left active here.
  screen.cardRewardImageElement = Part("RewardImage", front, "coin", Color::white(), {0, 40}, {200, 200})
                                      ->GetComponent<engine::UiImage>();
  screen.cardRewardAccessoryImageElement =
      Part("AccessoryImage", front, "coin", Color::white(), {0, 30}, {240, 240})
          ->GetComponent<engine::UiImage>();
  engine::UiText* amount = MakeLabel("RewardText", front, "", 72, {0, -130}, {340, 100});
  amount->SetColor({0.35f, 0.2f, 0.08f, 1});
  screen.cardRewardTextElement = amount;
  screen.cardContainerPlusElement = Part("Plus", cardObject, "icon/plus", kGreen, {240, 0}, {90, 90});
  GameObject* title = Part("TitleContainer", cardObject, "panel", kOrange, {0, 250}, {560, 96});
  screen.cardTitleObjectContainer = title;
  engine::UiText* titleText = MakeLabel("Title", title, "", 52, {}, {540, 96});
  titleText->outlineColor = {0, 0, 0, 0.7f};
  screen.rewardTitleTextElement = titleText;
}

void BuildRewardScreen() {
  // A failed load is logged and the build goes on, so the handler gets an empty chestData and the
  // screen still opens.
  auto chests = engine::Assets::Load<ChestDataHandler>(ChestDataHandler::kAssetName);
  if (!chests) engine::Log::Error("Reward: the loot tables did not load; every chest opens empty");
  GameObject* canvas = MakeWidthFittedCanvas("Reward", 20);
  // The handler lives on this root object, so the buttons below name root as their receiver, not
  // the canvas.
  GameObject* root = &MakeFullScreen("RewardScreen", canvas)->gameObject();
  MakeBackdrop(root);
  auto* screen = root->AddComponent<UIRewardHandler>();
  screen->chestData = chests;

  // The glow comes before the chest so that it shines from behind it.
  screen->chestGlow = Part("ChestGlow", root, "circle", {1, 0.9f, 0.45f, 0.22f}, {0, 150}, {640, 640});
  engine::RectTransform* box = MakeElement("MysteryBoxContainer", root, {0, -100}, {300, 300});
  screen->mysteryBoxContainer = box;
  screen->chestImage = Part("Chest", &box->gameObject(), "chest", Color::white(), {}, {300, 300})
                           ->GetComponent<engine::UiImage>();
  // The card rises to sit between the counter and the chest on the reference screen.
  screen->endPositionCardContainerY = 160;
  // Both sprays are built in full at the same place and left active; the handler gets one field
  // for each.
  screen->normalConfetti = Confetti("NormalConfetti", root, false);
  screen->rainbowConfetti = Confetti("RainbowConfetti", root, true);
  BuildCard(*screen, root);

  GameObject* counter = Part("RewardContainer", root, "panel", kDark, {-700, 460}, {380, 110});
  screen->rewardContainer = counter;
  screen->rewardContainerImageElement =
      Part("Icon", counter, "coin", Color::white(), {-120, 0}, {80, 80})->GetComponent<engine::UiImage>();
  engine::UiText* balance = MakeLabel("Amount", counter, "0", 56, {50, 0}, {240, 100});
  balance->outlineColor = {0, 0, 0, 0.8f};
  screen->rewardContainerTextElement = balance;

  engine::Button* next =
      MakeTermButton("ContinueButton", root, "reward/continue", "Continue", {0, -440}, {420, 130}, kGreen);
  next->onClick.AddCall(root, "OnClickCollectButton");
  screen->continueButton = &next->gameObject();
  engine::Button* twice =
      MakeTermButton("DoubleButton", root, "reward/double", "Double it", {520, -440}, {420, 130}, kOrange);
  Part("VideoIcon", &twice->gameObject(), "icon/video", Color::white(), {-160, 0}, {60, 60});
  twice->onClick.AddCall(root, "OnClickDoubleAdButton");
  screen->claimAdButton = &twice->gameObject();
  // Both buttons start hidden, so nothing can be collected or doubled until they are switched on.
  screen->continueButton->SetActive(false);
  screen->claimAdButton->SetActive(false);
}

}  // namespace

void RegisterRewardScene() { engine::SceneManager::Get().RegisterBuilder("Reward", BuildRewardScreen); }

}  // namespace content
