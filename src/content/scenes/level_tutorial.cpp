/*
 * Turns a TutorialDef into scene objects and hands their references to one Tutorial component. Its
 * buttons and joystick are looked up among the touch controls during the build, so those controls
 * must already hold them. One hand hangs from the touch controls and a second from the kick
 * button, while the forward pointer sits on the tutorial's own canvas with the text and the dark
 * layer. Trigger volumes are made in one pass and linked in a second.
 */
#include "content/scenes/level_tutorial.h"

#include <string>
#include <vector>

#include "combat/controls/ui_button.h"
#include "combat/controls/ui_joystick.h"
#include "combat/enemies/enable_area_colliders.h"
#include "content/scenes/level_scene.h"
#include "content/templates/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/pictures.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/tutorial/hand_pointer.h"
#include "screens/tutorial/tutorial.h"
#include "screens/tutorial/tutorial_trigger.h"

namespace content {
namespace {
using engine::GameObject;
using engine::Vector2;

constexpr int kTutorialSortOrder = -1;  // under the touch controls, so the dark layer leaves them lit
constexpr Vector2 kHandSize{120, 120};

// A pointing hand in a 64-pixel square, its finger along dir, outlined dark to stand out on any ground.
void PaintHand(engine::PicturePainter& p, Vector2 dir) {
  using P = engine::PicturePainter;
  // dir must have length 1, because the offsets below are dir or normal times a length in pixels.
  // For dir {1, 0} the palm's centre is {23, 32} and the tip {51, 32}; with its radius of 5.5 the
  // finger ends at 56.5, inside the 64 pixels.
  const Vector2 normal{-dir.y, dir.x};
  const Vector2 palm = Vector2{32, 32} - dir * 9;
  const Vector2 root = palm + dir * 4, tip = palm + dir * 28;
  const float w = 5.5f;
  const P::Distance finger =
      P::Union(P::Polygon({root + normal * w, tip + normal * w, tip - normal * w, root - normal * w}),
               P::Circle(tip, w));
  // The last circle is the thumb: set 13 pixels to the normal side with radius 6, it reaches 19
  // from the palm's centre and so shows past the palm's 14.
  const P::Distance hand = P::Union(P::Union(P::Circle(palm, 14), finger), P::Circle(palm + normal * 13, 6));
  p.Fill(P::Outline(hand, 2.5f), {0.1f, 0.1f, 0.12f, 1});
  p.Fill(hand, engine::Color::white());
}

// A hand picture under parent, hidden, its clicks passed to what lies beneath.
GameObject* MakeHand(const std::string& name, GameObject* parent) {
  GameObject* hand = MakePicture(name, parent, "tutorial/hand", engine::Color::white(),
                                 {Tutorial::kHandX, Tutorial::kHandY}, kHandSize);
  hand->GetComponent<engine::UiImage>()->raycastTarget = false;
  hand->SetActive(false);
  return hand;
}

// Matches on the button's actionDown, not on its object name. The first match wins; with no match
// the result is null, and the Tutorial field it is assigned to holds no button.
UIButton* ButtonFor(GameObject& touchControls, const char* action) {
  for (UIButton* button : touchControls.GetComponentsInChildren<UIButton>(true))
    if (button->actionDown == action) return button;
  return nullptr;
}

// The pointer that shows the way on when an area opens (the wave controller drives it too).
HandPointer* MakeForwardHand(GameObject& canvas) {
  engine::RectTransform* rect = MakeElement("ForwardHand", &canvas, {-230, 60}, {200, 200});
  // With both anchors at the middle of the right edge, {-230, 60} counts from there, so the
  // pointer stays beside that edge as the screen width changes.
  rect->SetAnchors({1, 0.5f}, {1, 0.5f});
  auto* pointer = rect->gameObject().AddComponent<HandPointer>();
  GameObject* hand = MakePicture("Hand", &rect->gameObject(), "tutorial/forward", engine::Color::white(),
                                 {0, 20}, {150, 150});
  GameObject* arrow =
      MakePicture("Arrow", &rect->gameObject(), "arrow/right", engine::Color::white(), {0, -80}, {90, 60});
  for (GameObject* part : {hand, arrow}) part->GetComponent<engine::UiImage>()->raycastTarget = false;
  pointer->sprite = hand->GetComponent<engine::UiImage>();
  pointer->childSprite = arrow->GetComponent<engine::UiImage>();
  // Up quickly, a moment held, then gone before the next pulse.
  pointer->alphaCurve =
      engine::AnimationCurve({{0, 0, 0, 0}, {0.25f, 1, 0, 0}, {0.6f, 1, 0, 0}, {1, 0, 0, 0}});
  return pointer;
}

// Makes one trigger volume per def, then links them. made[i] belongs to defs[i] because each round
// pushes exactly one object, and the linking relies on that.
void BuildTriggers(const std::vector<TutorialTriggerDef>& defs) {
  std::vector<GameObject*> made;
  for (const TutorialTriggerDef& def : defs) {
    GameObject* object = CreateTriggerVolume("TutorialTrigger", def.box);
    auto* trigger = object->AddComponent<TutorialTrigger>();
    trigger->showWhenDestroyed = def.showWhenDestroyed;
    trigger->showPunchTutorial = def.showPunchTutorial;
    trigger->showJumpTutorial = def.showJumpTutorial;
    trigger->finishJumpTutorial = def.finishJumpTutorial;
    trigger->showKickTutorial = def.showKickTutorial;
    trigger->isCrateIntro = def.isCrateIntro;
    trigger->isPickUpCrate = def.isPickUpCrate;
    trigger->isBomberTutorial = def.isBomberTutorial;
    trigger->showBombBlastTuturial = def.showBombBlastTuturial;
    trigger->isWeaponTutorial = def.isWeaponTutorial;
    trigger->destroyOnContact = def.destroyOnContact;
    trigger->snapPos = def.snapPos;
    made.push_back(object);
    // The arming box is a second volume that refers to this trigger's object. It is not pushed to
    // made, which would shift the indices.
    if (def.armedBy)
      CreateTriggerVolume("TutorialArming", *def.armedBy)->AddComponent<EnableAreaColliders>()->enableObject =
          object;
  }
  // Links wait until the objects exist, since next may name a later def. With next values 1, 2 and
  // -1, the first trigger leads to the second and the second to the third, whose link stays unset.
  // A next of 0 or more must be below defs.size().
  for (size_t t = 0; t < defs.size(); ++t)
    if (defs[t].next >= 0)
      made[t]->GetComponent<TutorialTrigger>()->nextTutorialTrigger = made[static_cast<size_t>(defs[t].next)];
}

}  // namespace

void RegisterTutorialPictures() {
  engine::Pictures::Register("tutorial/hand", 64, [](engine::PicturePainter& p) {
    // Normalized because PaintHand multiplies dir by pixel lengths; a plain {-1, -1} would stretch
    // those offsets about 1.41 times.
    PaintHand(p, Vector2{-1, -1}.normalized());
  });
  engine::Pictures::Register("tutorial/forward", 64, [](engine::PicturePainter& p) { PaintHand(p, {1, 0}); });
}

void BuildLevelTutorial(const TutorialDef& def, GameObject& touchControls) {
  GameObject* canvas = MakeCanvas("TutorialCanvas", kTutorialSortOrder);
  // Made before the backdrop and the text so that, as later siblings, they draw over the dark
  // layer.
  GameObject* dark = &MakeFullScreen("BlackBG", canvas)->gameObject();
  auto* shade = dark->AddComponent<engine::UiImage>();
  shade->SetPicture("white");
  shade->SetColor({0, 0, 0, 0.55f});
  shade->raycastTarget = false;
  dark->SetActive(false);
  engine::RectTransform* backdrop = MakeElement("TutorialBg", canvas, {0, 170}, {1400, 170});
  auto* panel = backdrop->gameObject().AddComponent<engine::UiImage>();
  panel->SetPicture("panel");
  panel->type = engine::UiImage::Type::Sliced;
  panel->SetColor({0.08f, 0.1f, 0.16f, 0.9f});
  panel->raycastTarget = false;
  engine::UiText* text = MakeLabel("TutorialText", canvas, "", 56, {0, 170}, {1300, 150});
  text->outlineColor = {0, 0, 0, 0.8f};

  auto* tutorial = GameObject::Create("Tutorial")->AddComponent<Tutorial>();
  tutorial->punchButton = ButtonFor(touchControls, "Punch");
  tutorial->kickButton = ButtonFor(touchControls, "Kick");
  tutorial->jumpButton = ButtonFor(touchControls, "Jump");
  tutorial->grabButton = ButtonFor(touchControls, "Grab");
  tutorial->blockButton = ButtonFor(touchControls, "Defend");
  if (UIJoystick* stick = touchControls.GetComponentInChildren<UIJoystick>(true))
    tutorial->joyStick = &stick->gameObject();
  tutorial->tutorialText = text->gameObject().AddComponent<engine::LocalizedText>();
  tutorial->tutorialBg = &backdrop->gameObject();
  tutorial->blackBG = dark;
  tutorial->tutorialHand = MakeHand("TutorialHand", &touchControls);
  // This hand is a child of the kick button, so its position is relative to that button; without
  // the button there is no second hand.
  if (UIButton* kick = tutorial->kickButton.Get())
    tutorial->tutorialHand2 = MakeHand("TutorialHand2", &kick->gameObject());
  tutorial->forwardHand = MakeForwardHand(*canvas);
  tutorial->atStart = def.atStart;
  tutorial->onPress = def.onPress;
  BuildTriggers(def.triggers);
}

}  // namespace content
