/*
 * Builds the garage's hero and accessory cards as templates. Both start from the same framed
 * button, add their own picture, then get the lock, tick and unseen badge last so that these lie
 * on top. The parts a card changes later are handed to its HeroButton or ItemButton component, and
 * a click on the root calls that card's handler by name.
 */
#include "content/templates/garage_cards_content.h"

#include "content/templates/hud_parts.h"
#include "content/templates/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "garage/hero_button.h"
#include "garage/item_button.h"
#include "screens/story/portrait_view.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;

const Color kTick{0.2f, 0.75f, 0.3f, 1}, kBadge{0.95f, 0.75f, 0.1f, 1};
constexpr engine::Vector2 kCardSize{300, 270};

// Stops a picture from catching clicks, so that they reach the button on the card's root. Returns
// the same object, which lets the call wrap MakePicture directly.
GameObject* Part(GameObject* part) {
  if (auto* image = part->GetComponent<engine::UiImage>()) image->raycastTarget = false;
  return part;
}

// The card's frame and its button.
void MakeCardFrame(GameObject* root) {
  root->AddComponent<engine::RectTransform>()->sizeDelta = kCardSize;
  root->AddComponent<engine::UiImage>()->SetPicture("panel");
  root->AddComponent<engine::Button>();
}

// The lock, the tick and the unseen badge, drawn over the card's picture.
void AddCardMarks(StripCard& card, GameObject* root) {
  // The lock is a 55% black sheet of the card's full size, so it dims everything added before it.
  GameObject* lock = Part(MakePicture("Lock", root, "white", {0, 0, 0, 0.55f}, {}, kCardSize));
  card.lockButton = lock;
  // As a child of the sheet, the padlock shows and hides together with it.
  card.lockImageButton = Part(MakePicture("LockImage", lock, "lock", Color::white(), {0, 20}, {110, 110}));
  lock->SetActive(false);
  GameObject* tick = Part(MakePicture("Tick", root, "icon/check", kTick, {115, 100}, {64, 64}));
  tick->SetActive(false);
  card.confirmGameObject = tick;
  GameObject* badge = Part(MakePicture("NewBadge", root, "circle", kBadge, {-115, 100}, {54, 54}));
  MakeLabel("Mark", badge, "!", 40, {}, {54, 54});
  badge->SetActive(false);
  card.exclamation = badge;
}

GameObject* BuildHeroCard() {
  GameObject* root = GameObject::Create(kHeroCardTemplate);
  auto* card = root->AddComponent<HeroButton>();
  MakeCardFrame(root);
  GameObject* frame = Part(MakePicture("AvatarFrame", root, "circle", {0.85f, 0.8f, 0.62f, 1}, {0, 25}, {184, 184}));
  // The face is 170 wide inside a 184 circle, which leaves a rim of 7 units all round.
  auto* avatar = MakeElement("Avatar", frame, {}, {170, 170})->gameObject().AddComponent<PortraitView>();
  avatar->raycastTarget = false;
  card->heroImage = avatar;
  GameObject* style = Part(MakePicture("Style", root, "white", Color::white(), {110, -60}, {60, 60}));
  card->actionTypeImage = style->GetComponent<engine::UiImage>();
  engine::UiText* selected = MakeTermLabel("SelectedLabel", root, "garage/selected", "Selected", 32, {0, -100}, {280, 50});
  selected->gameObject().SetActive(false);
  card->selectedTextGameObject = &selected->gameObject();
  AddCardMarks(*card, root);
  // The handler is found by its name, so renaming ShowHero means changing this string too; the
  // compiler won't notice a mismatch.
  root->GetComponent<engine::Button>()->onClick.AddCall(root, "ShowHero");
  return root;
}

GameObject* BuildItemCard() {
  GameObject* root = GameObject::Create(kItemCardTemplate);
  auto* card = root->AddComponent<ItemButton>();
  MakeCardFrame(root);
  GameObject* icon = Part(MakePicture("Icon", root, "white", Color::white(), {0, 25}, {150, 150}));
  card->icon = icon->GetComponent<engine::UiImage>();
  // Added after the icon, since later children are drawn over earlier ones.
  AddCardMarks(*card, root);
  root->GetComponent<engine::Button>()->onClick.AddCall(root, "ShowItem");
  return root;
}

}  // namespace

void RegisterGarageCardTemplates() {
  engine::Templates& templates = engine::Templates::Get();
  templates.Register(kHeroCardTemplate, BuildHeroCard);
  templates.Register(kItemCardTemplate, BuildItemCard);
}

}  // namespace content
