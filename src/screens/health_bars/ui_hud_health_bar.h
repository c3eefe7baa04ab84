#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
class Slider;
class UiImage;
class UiText;
}  // namespace engine

// The HUD's health bars, driven by every unit's health changes. As the player's bar: portrait,
// name, a bar that drops at once, a second bar that follows over a second and a red screen-edge
// warning at low health. As the enemies' bars: up to three enemy slots, each with its name and
// hidden two seconds after its enemy's last change, and a two-phase boss bar.
class UIHUDHealthBar : public engine::Component {
 public:
  engine::Handle<engine::UiText> nameField;  // the player's name, or enemy slot 1's
  engine::Handle<engine::UiImage> playerPortrait;
  engine::Handle<engine::Slider> HpSlider;  // the player's bar, or enemy slot 1
  engine::Handle<engine::Slider> HpSlider2, HpSlider3;
  engine::Handle<engine::Slider> bossSlider;
  engine::Handle<engine::UiText> nameField2, nameField3, bossNameField;
  bool isPlayer = false;
  engine::Handle<engine::UiImage> extraObject;          // switched off whenever an enemy slot hides
  engine::Handle<engine::UiImage> vignett;              // the low-health warning
  engine::Handle<engine::Slider> secondarHealthSlider;  // the player's following bar; may be absent
  engine::Handle<engine::UiImage> bossSliderBG;
  engine::Handle<engine::GameObject> bossSecondarySlider;  // behind the boss bar in its first phase
  float oldHealth = 10000;
  bool isBossAdded = false;
  engine::Handle<engine::GameObject> boss;
  // The enemies with a slot, oldest first; a listed boss keeps its place but shows in the boss bar.
  std::vector<engine::Handle<engine::GameObject>> enemies;

  // Seconds from an enemy's last change to the hide of its slot.
  static constexpr float kSlotHideDelay = 2;

  static void RegisterMethods(engine::MethodTable& m);
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  // Enemy bars: an enemy without a change for two seconds, or gone, leaves its slot.
  void Update() override;

  void UpdateHealth(float percentage, engine::GameObject* unit, bool isBoss);
  // The hero's portrait and translated name, when the bar has a portrait.
  void SetPlayerPortraitAndName();
  void LogicForAIHealthBar(engine::GameObject* ai, float percentage, bool isBoss);
  // Hide slot 1, 2 or 3: its enemy leaves the list unless it is a boss.
  void HideOnDestroy();
  void HideOnDestroy2();
  void HideOnDestroy3();
  // The following bar slides from initial to end over seconds of game time.
  engine::Routine MoveOverSeconds(float initial, float end, float seconds);

 private:
  struct SlotView {
    engine::Slider* bar;
    engine::UiText* name;
  };
  SlotView Slot(int slot) const;
  void HideSlot(int slot);
  void ShowEnemy(int slot, engine::GameObject& enemy, float percentage);
  void ShowBoss(engine::GameObject& ai, float percentage);
  // Each slot shows its listed enemy as last reported, or hides.
  void Render();
  // Drops the oldest entry that is not the boss shown in the boss bar.
  void MakeRoom();
  void RemoveEntry(size_t index);
  // The slot hides; its enemy leaves the list unless it is a boss.
  void HideEntry(int slot);

  // What the bars know of each listed enemy, by list position.
  struct EntryState {
    float percentage = 1;
    double hideAt = 0;  // game time of the slot's hide; 0 for none
  };
  uint64_t subscription_ = 0;
  std::vector<EntryState> states_;
};
