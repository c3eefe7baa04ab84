/*
 * Runs the chapter 0 tutorial as named steps that are sent to its own object. Start sends the
 * atStart steps and OnPress sends those tied to a button press; the methods further down are the
 * tools for text, buttons, stick, hand and time. Update keeps the text's backdrop in line with the
 * text and stands the tutorial down in another chapter or when the game is over. Time scale and
 * device movement outlast this object, so OnDestroy restores both.
 */
#include "screens/tutorial/tutorial.h"

#include "combat/controls/ui_button.h"
#include "combat/enemies/enemy_ai.h"
#include "core/flow/game_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/i18n/translations.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "screens/language/localization_dont_destroy.h"
#include "screens/tutorial/hand_pointer.h"

void Tutorial::Awake() {
  instance = this;
  Show(tutorialBg, false);
}

void Tutorial::Start() {
  // A button press reaches the hub from the screen and from its key alike.
  pressSubscription_ = InputManager::onInputEvent.Subscribe(
      this, [this](const std::string& action, BUTTONSTATE state) { OnPress(action, state); });
  subscribed_ = true;
  // Sent last, when the press subscription is already in place.
  for (const std::string& step : atStart) gameObject().SendMessage(step);
}

void Tutorial::Update() {
  if (!InChapter0()) {
    engine::Log::Warning("tutorial: this level is not in chapter 0; the tutorial stands down");
    gameObject().SetActive(false);
    // Code that looks the tutorial up through instance finds none from here on.
    instance.Reset();
    return;
  }
  const engine::UiText* text = tutorialText ? tutorialText->GetComponent<engine::UiText>() : nullptr;
  // Decided anew each frame from the text itself, so whatever changes the text need not touch the
  // backdrop.
  Show(tutorialBg, text && !text->text().empty());
  const GameManager* level = GameManager::instance.Get();
  if (level && level->gameOver) {
    // Must come before the object is switched off, or the level would end with time still stopped.
    Unfreeze();
    gameObject().SetActive(false);
    return;
  }
  if (Level() != 1) return;
  const bool pressed = engine::Input::GetMouseButtonDown() || engine::Input::touchCount() > 0;
  if (!pressed) {
    mouseUP = true;
    return;
  }
  // A resting finger counts as pressed in every frame, so mouseUP picks out the first: a touch
  // held for three frames hides the panel once, and a release arms it again.
  if (mouseUP) Show(blackBG, false);
  mouseUP = false;
}

void Tutorial::OnDestroy() {
  // The subscribed callback captures this, so it must not outlive the object.
  if (subscribed_) InputManager::onInputEvent.Unsubscribe(pressSubscription_);
  // Leaving the level while frozen, or with the stick put away, must not carry either into the next scene.
  Unfreeze();
  // The world may already be gone at this point, hence CurrentOrNull here where ShowJoystick uses
  // Current.
  if (engine::World* world = engine::World::CurrentOrNull())
    if (auto* input = world->Service<engine::InputSystem>()) input->SetDevicesMove(true);
}

void Tutorial::OnPress(const std::string& action, BUTTONSTATE state) {
  if (state != BUTTONSTATE::PRESS) return;
  // One action may be listed several times; each matching step is sent, in list order.
  for (const auto& [pressed, step] : onPress)
    if (pressed == action) gameObject().SendMessage(step);
}

int Tutorial::Level() const {
  const GameManager* level = GameManager::instance.Get();
  return level ? level->thisLevelNumber : 0;
}

bool Tutorial::InChapter0() const {
  const GameManager* level = GameManager::instance.Get();
  return level && level->thisChapterNumber == 0;
}

bool Tutorial::IsSkylar() const { return GameConstants::selectedHero.Get() == kSkylar; }

void Tutorial::SetTerm(std::string_view term) {
  if (tutorialText) tutorialText->SetTerm(std::string(term));
}

void Tutorial::SetLookup(std::string_view term) {
  if (!tutorialText) return;
  // The term is changed before the text is written, so that the looked-up text is what is set
  // last.
  tutorialText->SetTerm("");
  const engine::Translations* translations = engine::Translations::Current();
  if (auto* text = tutorialText->GetComponent<engine::UiText>())
    text->SetText(translations ? translations->GetForDisplay(term)
                               : LocalizationDontDestroy::Translate(term));
}

void Tutorial::MakeTextBlank() {
  if (tutorialText) {
    tutorialText->SetTerm("");
    if (auto* text = tutorialText->GetComponent<engine::UiText>()) text->SetText("");
  }
  // The dark panel goes together with the text it accompanies.
  Show(blackBG, false);
}

void Tutorial::Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void Tutorial::SetButton(const engine::Handle<UIButton>& button, bool on, bool shown) {
  UIButton* control = button.Get();
  if (!control) return;
  control->SetEnabled(on);
  control->gameObject().SetActive(shown);
}

void Tutorial::OnlyButton(const engine::Handle<UIButton>& only) {
  for (const auto* button : {&punchButton, &kickButton, &jumpButton, &grabButton, &blockButton})
    SetButton(*button, button->Get() == only.Get(), button->Get() == only.Get());
}

void Tutorial::AllButtons(bool on, bool shown) {
  for (const auto* button : {&punchButton, &kickButton, &jumpButton, &grabButton, &blockButton})
    SetButton(*button, on, shown);
}

void Tutorial::ShowJoystick(bool shown) {
  Show(joyStick, shown);
  // The keys and a controller's stick walk the hero only while the on-screen stick is out.
  if (auto* input = engine::World::Current().Service<engine::InputSystem>()) input->SetDevicesMove(shown);
}

engine::GameObject* Tutorial::ObjectOf(const engine::Handle<UIButton>& button) {
  UIButton* control = button.Get();
  return control ? &control->gameObject() : nullptr;
}

void Tutorial::PointAt(engine::GameObject* control) {
  engine::GameObject* hand = tutorialHand.Get();
  if (!hand || !control) return;
  hand->transform().SetParent(&control->transform(), false);
  // The position is relative to the parent, so it is set after the hand has moved under the
  // control.
  if (auto* rect = hand->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {kHandX, kHandY};
  hand->SetActive(true);
}

void Tutorial::HideAll() {
  // This also stops the keys and a controller's stick from walking the hero.
  ShowJoystick(false);
  HideAllTurboButtons();
}

void Tutorial::HideAllTurboButtons() {
  // Hides the objects but leaves each button's enabled state alone, unlike AllButtons, which sets
  // both.
  for (const auto* button : {&punchButton, &kickButton, &jumpButton, &grabButton, &blockButton})
    if (UIButton* control = button->Get()) control->gameObject().SetActive(false);
}

void Tutorial::EngageAllEnemies() {
  for (EnemyAI* ai : engine::World::Current().FindObjectsOfType<EnemyAI>())
    ai->SetEnemyTactic(ENEMYTACTIC::ENGAGE);
}

void Tutorial::TimeScaleZero() {
  const GameManager* level = GameManager::instance.Get();
  // Update unfreezes when the game is over and then switches the tutorial off, so a freeze after
  // that would have no Update to lift it.
  if (level && level->gameOver) return;
  engine::Time::SetTimeScale(0);
  frozen_ = true;
}

void Tutorial::Unfreeze() {
  // Without this test, a tutorial that never stopped time would overwrite a time scale set
  // elsewhere. It also lets Update and OnDestroy both call this.
  if (!frozen_) return;
  frozen_ = false;
  engine::Time::SetTimeScale(1);
}
