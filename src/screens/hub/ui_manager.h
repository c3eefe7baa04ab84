#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class Slider;
class UiImage;
class UiText;
}  // namespace engine
class AudioManager;
class InitialPowerUp;
class SavedFloat;
class UIGame;
class UILose;
class UIPause;
class UIRevive;
class UISkip;
class UIWin;

// The in-level interface hub, one per level scene: holds the level's screens and is the way the
// level controller, the hero, the enemies, the video router, the dialogs and the store reach the
// in-level interface (counters, controls, resume countdown, rage meter, hit popups, pause entry).
class UIManager : public engine::Component {
 public:
  // The live hub; reads empty once its level scene is gone.
  static inline engine::Handle<UIManager> instance;

  engine::Handle<engine::GameObject> touchScreenControls;  // may be absent
  engine::Handle<UIPause> pauseUI;
  engine::Handle<UIRevive> reviveUI;
  engine::Handle<UILose> loseUI;
  engine::Handle<UIWin> winUI;
  engine::Handle<UIGame> gameUI;
  engine::Handle<UISkip> skipUI;
  engine::Handle<InitialPowerUp> powerUpUI;
  engine::Handle<engine::RectTransform> dynamicRegion;  // the joystick region
  engine::Handle<engine::GameObject> dialogueBlackPanel, dialogueBlackPanelCamera;
  engine::Handle<engine::GameObject> joysticCanvas;
  engine::Handle<engine::Slider> rageMeter;  // the same slider as the HUD's rage bar
  engine::Handle<engine::UiImage> rageBarImage;
  bool dynamicJoystick = false;
  engine::Handle<engine::UiText> coinsText, gemsText;
  // The lose screen's look, changed by UpdateLoseScreen.
  engine::Handle<engine::Animator> upgradeButton;
  engine::Handle<engine::UiImage> retryButton;
  std::string orange = "buttonOrange", green = "buttonGreen";  // picture names
  engine::Color redColor{0.85f, 0.15f, 0.15f, 1};
  engine::Handle<engine::UiText> loseMessageText;
  // Hit-count popups; element 0 is never shown.
  std::vector<engine::Handle<engine::GameObject>> allHitNotifications;
  // Popup text and outline colours, paired by index.
  std::vector<engine::Color> allNotificationColors, allNotificationOutlineColors;
  engine::Handle<engine::GameObject> countdownGO;  // its animator plays the state "Countdown"
  engine::Handle<engine::GameObject> doubleAdsButton;
  engine::Handle<engine::GameObject> boostEffect, x2RewardText;
  engine::Handle<engine::GameObject> enemyNotification;

  UIPause* PauseUI() const;
  UIRevive* ReviveUI() const;
  UILose* LoseUI() const;
  UIWin* WinUI() const;
  UIGame* GameUI() const;
  UISkip* SkipUI() const;
  InitialPowerUp* PowerUpUI() const;

  static void RegisterMethods(engine::MethodTable& m);
  // Hub start-up: takes the instance, starts the HUD, hands itself to the screens, hides them,
  // opens the level-start panel and shows the counters.
  void Awake() override;
  // Escape, or the controller's Back or Start, opens the pause (or skip) screen, and closes it.
  void Update() override;
  // Losing focus in play or during the resume countdown opens the pause (or skip) screen, unless the
  // developer aids are on.
  void OnApplicationFocus(bool hasFocus) override;

  // Hides the HUD, then the pause, revive, lose and win screens.
  void DisableAllScreens();
  // The HUD counters show the level's coins and gems; nothing without a level controller.
  void UpdateCoins();
  void UpdateGems();
  // The touch controls and the joystick canvas on or off.
  void ShowInGameControls(bool show);
  // Refreshes the power-up panel's totals, then shows or hides the whole in-level interface.
  void ToggleGameObect(bool em);
  // Shows the resume countdown, or rewinds and hides it.
  void ShowCountdown(bool show);
  // Drains the rage meter to 0 over 10 s of game time.
  void DepleteRage();
  // The boost effect and the "2x" label on or off.
  void Toggle2x(bool show);
  // Shows popup counter with the count and "Hit!" beside the hero (right or left); counters not
  // below the number of popups change nothing, 0 hides them all.
  void UpdateHitNotifications(int counter, bool right, const std::string& text);
  // Restarts the enemy popup with the translation of text, beside the hero.
  void UpdateHitNotificationsEnemy(bool right, const std::string& text);
  // The enemy popup with the term on the side the hero faces, when a hub exists.
  static void NotifyEnemyEvent(const std::string& term);
  void HideAllNotifications();
  // Pause entry: opens (true) or closes (false) the pause screen, or the skip screen in chapters
  // below 0; does nothing once the level is over or while a blocking screen is up.
  void Pause(bool pause);
  // The joystick canvas and the HUD off, for the win screen.
  void UpdateWinScreen();
  // The lose screen's upgrade-hint look.
  void UpdateLoseScreen();
  // The win screen's double-reward button stops taking presses.
  void DisableDoubleAdsButton();
  // The story dialog's black backdrop and its portrait camera on or off.
  void ToggleDialogueBlackPanel(bool em);
  // The joystick region is 1000 x 1000 for a dynamic joystick, else 100 x 100.
  void AdjustDynamicJoystick();
  // Saved effects (or music) volume: 0 when it is exactly 1, else 1; applied when audio exists.
  void ToggleSFX();
  void ToggleMusic();
  // The hero uses punch set index only, or draws from every set.
  void UseCombo(int index);
  void UseAllCombo();

  // The term of the lose screen's upgrade hint.
  static constexpr const char* kUpgradeHintTerm = "upgradeHint";

 private:
  engine::Routine DrainRage();
  void PaintPopup(engine::UiText& text) const;
  // The level over, or the level-start panel, the revive or the lose screen up.
  bool PauseBlocked() const;
  void ResumeControls();
  static void ToggleVolume(const SavedFloat& volume, void (AudioManager::*apply)());
};
