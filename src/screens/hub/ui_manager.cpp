/*
 * Wires the level's screens together and runs the shared parts of the in-level interface:
 * counters, popups, rage drain, resume countdown and pause. Awake publishes the hub through the
 * static instance, gives several screens a way back to it and leaves the level-start panel open.
 * Escape, the controller buttons and lost focus lead into Pause, which picks the pause or skip
 * screen by chapter and hands the work to the click handlers of the HUD and the pause screen. The
 * HUD's handlers in turn call ShowCountdown and HideAllNotifications here.
 */
#include "screens/hub/ui_manager.h"

#include <algorithm>

#include "combat/hero/player_combat.h"
#include "core/audio/audio_manager.h"
#include "core/developer/developer_mode.h"
#include "core/flow/game_manager.h"
#include "core/saves/game_constants.h"
#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "screens/hub/ui_game.h"
#include "screens/language/localization_dont_destroy.h"
#include "screens/level_end/ui_lose.h"
#include "screens/level_end/ui_win.h"
#include "screens/pause/ui_pause.h"
#include "screens/pause/ui_skip.h"
#include "screens/power_up/initial_power_up.h"
#include "screens/revive/ui_revive.h"

namespace {
constexpr float kRageDrainSeconds = 10;
constexpr float kPopupSide = 300;
constexpr float kEnemyPopupHeight = -100;
// A popup label stays opaque for 1.2 s and then fades for 0.4 s, so it is gone 1.6 s after the
// last hit.
constexpr float kPopupFadeDelay = 1.2f, kPopupFadeTime = 0.4f;
const engine::Color kRageDrainColor{1, 0.85f, 0.1f, 1};

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// Accepts null, so callers can pass an empty handle's Get(); a screen that does not exist counts
// as not active.
bool ActiveInScene(const engine::Component* screen) {
  return screen && screen->gameObject().activeInHierarchy();
}
void PlayButton() {
  if (AudioManager::instance) AudioManager::instance->PlayOneShot(AudioManager::AllSounds::BUTTON);
}
// A saved volume switches between off and full: off only from exactly full.
float Toggled(float volume) { return volume == 1 ? 0.0f : 1.0f; }
PlayerCombat* Hero() { return engine::World::Current().FindObjectOfType<PlayerCombat>(); }
}  // namespace

UIPause* UIManager::PauseUI() const { return pauseUI.Get(); }
UIRevive* UIManager::ReviveUI() const { return reviveUI.Get(); }
UILose* UIManager::LoseUI() const { return loseUI.Get(); }
UIWin* UIManager::WinUI() const { return winUI.Get(); }
UIGame* UIManager::GameUI() const { return gameUI.Get(); }
UISkip* UIManager::SkipUI() const { return skipUI.Get(); }
InitialPowerUp* UIManager::PowerUpUI() const { return powerUpUI.Get(); }

void UIManager::RegisterMethods(engine::MethodTable& m) {
  m.Add("Pause", &UIManager::Pause);
  m.Add("ToggleSFX", &UIManager::ToggleSFX);
  m.Add("ToggleMusic", &UIManager::ToggleMusic);
  m.Add("UseCombo", &UIManager::UseCombo);
  m.Add("UseAllCombo", &UIManager::UseAllCombo);
}

// The order matters: the HUD and the screens get their hub before DisableAllScreens calls into
// them, and the level-start panel is switched on after the others are hidden. While that panel is
// up, PauseBlocked keeps Pause from doing anything.
void UIManager::Awake() {
  instance = this;
  if (UIGame* game = gameUI.Get()) game->OnInit(this);
  if (reviveUI) reviveUI->uimanager = this;
  if (pauseUI) pauseUI->uimanager = this;
  if (skipUI) skipUI->uimanager = this;
  DisableAllScreens();
  AdjustDynamicJoystick();
  if (powerUpUI) powerUpUI->gameObject().SetActive(true);
  UpdateCoins();
  UpdateGems();
}

void UIManager::OnApplicationFocus(bool hasFocus) {
  if (hasFocus || DeveloperMode::enabled()) return;
  // The resume countdown runs on real time, which goes on while nobody is at the window.
  const bool countingDown = countdownGO && countdownGO->activeInHierarchy();
  // A time scale of 0 with no countdown means the level is already held, so the pause is not
  // opened a second time.
  if (engine::Time::TimeScale() != 0 || countingDown) Pause(true);
}

void UIManager::Update() {
  using engine::GamepadButton;
  using engine::Input;
  if (!Input::GetKeyDown(engine::Key::Escape) && !Input::GetButtonDown(GamepadButton::Back) &&
      !Input::GetButtonDown(GamepadButton::Start))
    return;
  // Either screen counts as open, so the same key closes whichever one Pause had opened.
  const bool open = ActiveInScene(pauseUI.Get()) ||
                    (gameUI && gameUI->skipGameObject && gameUI->skipGameObject->activeInHierarchy());
  Pause(!open);
}

void UIManager::DisableAllScreens() {
  if (gameUI) gameUI->ToggleGameObject(false);
  if (pauseUI) pauseUI->ToggleObject(false);
  if (reviveUI) reviveUI->ToggleObject(false);
  if (loseUI) loseUI->ToggleObject(false);
  if (winUI) winUI->ToggleObject(false);
}

void UIManager::UpdateCoins() {
  // The level controller may not exist yet when Awake calls this; the text then keeps what it
  // shows.
  if (GameManager* level = GameManager::instance.Get(); level && coinsText)
    coinsText->SetText(std::to_string(level->coinsCollected));
}

void UIManager::UpdateGems() {
  if (GameManager* level = GameManager::instance.Get(); level && gemsText)
    gemsText->SetText(std::to_string(level->gemsCollected));
}

void UIManager::ShowInGameControls(bool show) {
  SetActive(touchScreenControls, show);
  SetActive(joysticCanvas, show);
}

void UIManager::ToggleGameObect(bool em) {
  // Runs before the switch, so the panel's totals are current by the time the interface appears.
  if (powerUpUI) powerUpUI->UpdateCoinGem();
  gameObject().SetActive(em);
}

void UIManager::ShowCountdown(bool show) {
  engine::GameObject* countdown = countdownGO.Get();
  if (!countdown) return;
  if (show) {
    countdown->SetActive(true);
    return;
  }
  // The rewind needs an active object, so it comes before SetActive(false). Without it the next
  // countdown could start from where this one was stopped.
  if (auto* animator = countdown->GetComponent<engine::Animator>();
      animator && countdown->activeInHierarchy())
    animator->Play("Countdown", 0);
  countdown->SetActive(false);
}

void UIManager::DepleteRage() { StartCoroutine(DrainRage()); }

// Runs as a coroutine, one step per frame. The meter is tested again after each wait because it
// can be destroyed while the routine is suspended.
engine::Routine UIManager::DrainRage() {
  engine::Handle<engine::Slider> meter = rageMeter;
  if (!meter) co_return;
  if (rageBarImage) rageBarImage->SetColor(kRageDrainColor);
  const float start = meter->value();
  float elapsed = 0;
  while (elapsed < kRageDrainSeconds) {
    co_await engine::NextFrame{};
    if (!meter) co_return;
    // Interpolates from the value at the start, not from the current one, so the drain is linear:
    // from 50, after 4 s, it shows 50 - 50 x 0.4 = 30.
    meter->SetValue(engine::Mathf::Lerp(start, 0, elapsed / kRageDrainSeconds));
    elapsed += engine::Time::DeltaTime();
  }
  // The last step in the loop used an elapsed time below 10 s and so stopped just above 0; this
  // sets the exact end value.
  meter->SetValue(0);
  if (rageBarImage) rageBarImage->SetColor(engine::Color::white());
}

// A random pair of the popup colours: text and outline of the same index.
void UIManager::PaintPopup(engine::UiText& text) const {
  // The shorter list sets the number of pairs: 5 text colours and 3 outline colours give 3. With
  // either list empty the text keeps its colours.
  const size_t pairs = std::min(allNotificationColors.size(), allNotificationOutlineColors.size());
  if (pairs == 0) return;
  const auto k = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pairs)));
  text.SetColor(allNotificationColors[k]);
  text.outlineColor = allNotificationOutlineColors[k];
}

void UIManager::Toggle2x(bool show) {
  SetActive(x2RewardText, show);
  SetActive(boostEffect, show);
}

void UIManager::UpdateHitNotifications(int counter, bool right, const std::string&) {
  // An out-of-range count returns before anything is hidden, so with 10 elements a count of 10
  // leaves popup 9 as it is.
  if (counter < 0 || counter >= static_cast<int>(allHitNotifications.size())) return;
  for (size_t i = 1; i < allHitNotifications.size(); ++i)
    if (static_cast<int>(i) != counter) SetActive(allHitNotifications[i], false);
  // A count of 0 gets no popup, but the loop above has already hidden them all, which is how a
  // broken combo clears the display.
  engine::GameObject* popup = counter > 0 ? allHitNotifications[static_cast<size_t>(counter)].Get() : nullptr;
  if (!popup) return;
  popup->SetActive(true);
  // A random tilt of up to 20 degrees either way keeps successive popups from looking the same.
  popup->transform().SetLocalEulerAngles({0, 0, static_cast<float>(engine::Random::Range(-20, 20))});
  if (auto* text = popup->GetComponentInChildren<engine::UiText>()) {
    PaintPopup(*text);
    text->SetText(std::to_string(counter) + LocalizationDontDestroy::Translate("Hit!"));
    // The count fades out on its own when no further hit follows.
    engine::Tweens::Current().Kill(&text->gameObject());
    // Paired with the Kill above: the old fade is dropped and the alpha restored, or a popup shown
    // again would start half transparent and keep fading.
    text->SetAlpha(1);
    engine::UiTweens::Fade(*text, 0, kPopupFadeTime).SetDelay(kPopupFadeDelay);
  }
  if (auto* rect = popup->GetComponent<engine::RectTransform>())
    rect->anchoredPosition = {right ? kPopupSide : -kPopupSide, 0};
}

void UIManager::UpdateHitNotificationsEnemy(bool right, const std::string& text) {
  engine::GameObject* popup = enemyNotification.Get();
  if (!popup) return;
  // Switching the animator and then the object off and on restarts a popup that is still showing
  // from the previous event.
  if (auto* animator = popup->GetComponent<engine::Animator>()) {
    animator->SetEnabled(false);
    animator->SetEnabled(true);
  }
  popup->SetActive(false);
  popup->SetActive(true);
  auto* label = popup->GetComponentInChildren<engine::UiText>();
  // An empty text keeps the label's present wording; the popup still restarts, moves and is
  // recoloured.
  if (label && !text.empty()) label->SetText(LocalizationDontDestroy::Translate(text));
  if (auto* rect = popup->GetComponent<engine::RectTransform>())
    rect->anchoredPosition = {right ? kPopupSide : -kPopupSide, kEnemyPopupHeight};
  if (label) {
    PaintPopup(*label);
    engine::Tweens::Current().Kill(&label->gameObject());
    label->SetAlpha(1);
    engine::UiTweens::Fade(*label, 0, kPopupFadeTime).SetDelay(kPopupFadeDelay);
  }
}

void UIManager::NotifyEnemyEvent(const std::string& term) {
  UIManager* hub = instance.Get();
  if (!hub) return;
  const PlayerCombat* hero = Hero();
  // Without a hero the side falls back to the left, at x = -300.
  hub->UpdateHitNotificationsEnemy(hero && hero->currentDirection == DIRECTION::Right, term);
}

void UIManager::HideAllNotifications() {
  // Covers the hit-count popups; enemyNotification is not switched off here.
  for (const auto& popup : allHitNotifications) SetActive(popup, false);
}

// The win screen is not tested by itself; gameOver covers the level's end.
bool UIManager::PauseBlocked() const {
  const GameManager* level = GameManager::instance.Get();
  return (level && level->gameOver) || ActiveInScene(powerUpUI.Get()) || ActiveInScene(reviveUI.Get()) ||
         ActiveInScene(loseUI.Get());
}

void UIManager::Pause(bool pause) {
  if (PauseBlocked()) return;
  const GameManager* level = GameManager::instance.Get();
  // Chapter -1 leads to the skip screen, chapter 0 and above to the pause screen. Without a level
  // controller the pause screen is used.
  const bool tutorialSkip = level && level->thisChapterNumber < 0;
  UIGame* game = gameUI.Get();
  if (pause) {
    if (game) tutorialSkip ? game->OnClickSkipButton() : game->OnClickPauseButton();
    // The HUD handlers stop time as well; setting it here holds the level even when there is no
    // HUD.
    engine::Time::SetTimeScale(0);
  } else if (tutorialSkip) {
    if (game) game->OnClickSkipNoButton();
    ResumeControls();
  } else if (ActiveInScene(pauseUI.Get())) {
    // Closing goes the way of the close button: audio and HUD back, then the resume countdown.
    pauseUI->OnClickCloseButton();
  } else {
    // Reached when a resume is asked for and no pause screen is active: time and controls come
    // back at once, without a countdown.
    ResumeControls();
  }
  HideAllNotifications();
}

// Restores time before the controls. Pause uses it where no close button and countdown do this
// work.
void UIManager::ResumeControls() {
  engine::Time::SetTimeScale(1);
  SetActive(joysticCanvas, true);
  ShowInGameControls(true);
}

void UIManager::UpdateWinScreen() {
  SetActive(joysticCanvas, false);
  if (gameUI) gameUI->gameObject().SetActive(false);
}

void UIManager::UpdateLoseScreen() {
  if (loseMessageText) {
    // A label with a LocalizedText component is given the term and does its own lookup; a plain
    // label is given the finished translation.
    if (auto* term = loseMessageText->GetComponent<engine::LocalizedText>())
      term->SetTerm(kUpgradeHintTerm);
    else
      loseMessageText->SetText(LocalizationDontDestroy::Translate(kUpgradeHintTerm));
  }
  if (upgradeButton) {
    // upgradeButton is a handle to the button's animator, so this turns on its animation, not its
    // ability to be pressed.
    upgradeButton->SetEnabled(true);
    if (auto* label = upgradeButton->GetComponentInChildren<engine::UiText>())
      label->SetColor(engine::Color::white());
    if (auto* image = upgradeButton->GetComponent<engine::UiImage>()) image->SetPicture(green);
  }
  SetActive(joysticCanvas, false);
  if (retryButton) {
    retryButton->SetPicture(orange);
    if (auto* label = retryButton->GetComponentInChildren<engine::UiText>()) label->SetColor(redColor);
  }
}

void UIManager::DisableDoubleAdsButton() {
  if (!doubleAdsButton) return;
  // The button stays visible; it just stops reacting to presses.
  if (auto* button = doubleAdsButton->GetComponent<engine::Button>()) button->SetInteractable(false);
}

void UIManager::ToggleDialogueBlackPanel(bool em) {
  SetActive(dialogueBlackPanel, em);
  SetActive(dialogueBlackPanelCamera, em);
}

void UIManager::AdjustDynamicJoystick() {
  if (dynamicRegion)
    dynamicRegion->SetSize(dynamicJoystick ? engine::Vector2{1000, 1000} : engine::Vector2{100, 100});
}

void UIManager::ToggleSFX() { ToggleVolume(GameConstants::SFXVolume, &AudioManager::UpdateSFXVolume); }
void UIManager::ToggleMusic() { ToggleVolume(GameConstants::MusicVolume, &AudioManager::UpdateMusicVolume); }

// Flips a saved volume: 1 becomes 0, while 0 and in-between values such as 0.4 become 1. The
// setting is changed even without an audio service; apply is the member function that brings a
// running service up to date.
void UIManager::ToggleVolume(const SavedFloat& volume, void (AudioManager::*apply)()) {
  PlayButton();
  volume = Toggled(volume);
  if (AudioManager* audio = AudioManager::instance.Get()) {
    PlayButton();
    (audio->*apply)();
  }
}

void UIManager::UseCombo(int index) {
  if (PlayerCombat* hero = Hero()) {
    // Clears the flag that UseAllCombo sets, so the chosen set takes effect again after a spell of
    // drawing from all sets.
    hero->useAll = false;
    hero->punchHitIndex = index;
  }
}

void UIManager::UseAllCombo() {
  if (PlayerCombat* hero = Hero()) hero->useAll = true;
}
