/*
 * Builds the developer panel: a frame-rate text, a column of cheat buttons, an unlock switch and a
 * separate button that brings the panel up. FPSCounter sits on the panel and does the work, and
 * the cheat buttons reach it by method name. The show button is a child of the canvas, so it does
 * not vanish with the panel.
 */
#include "content/scenes/developer_panel.h"

#include "content/templates/ui_parts.h"
#include "core/developer/fps_counter.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace content {
namespace {

// The panel's cheat buttons: caption, handler, height on the panel.
struct CheatButton {
  const char* name;
  const char* caption;
  const char* handler;
  float y;
};

// Rows are 90 apart for buttons 80 high. The step at -290 is left out on purpose of the unlock
// switch, which stands there. The first text only names the object; the third must match a method
// name exactly, as "Hide" calling ShowHideCheats shows.
constexpr CheatButton kCheats[] = {
    {"AddCoins", "+10000 COINS", "AddCoins", 250},
    {"AddGems", "+1000 GEMS", "AddGems", 160},
    {"Terminate", "KILL ENEMIES", "Terminate", 70},
    {"AddHP", "FULL HEALTH", "AddHP", -20},
    {"Req", "LOAD VIDEO", "Req", -110},
    {"Show", "SHOW VIDEO", "Show", -200},
    {"Hide", "HIDE", "ShowHideCheats", -380},
};

void AddUnlockSwitch(engine::GameObject* panel, FPSCounter* counter) {
  engine::GameObject* unlock =
      MakePicture("UnlockBuild", panel, "panel/outline", engine::Color::white(), {-140, -290}, {80, 80});
  MakeLabel("UnlockLabel", unlock, "OPEN ALL", 30, {170, 0}, {240, 80});
  engine::GameObject* check =
      MakePicture("Check", unlock, "icon/check", engine::Color::green(), {}, {64, 64});
  auto* toggle = unlock->AddComponent<engine::Toggle>();
  toggle->SetIsOnWithoutNotify(false);
  toggle->checkGraphic = check->GetComponent<engine::UiImage>();
  // The switch was set to off without notice before this, so building the panel sends no message.
  // The handle is asked anew on each change, and if the panel is gone nothing is sent.
  toggle->onValueChanged.Subscribe(counter, [panel = engine::Handle<engine::GameObject>(panel)](bool on) {
    if (engine::GameObject* p = panel.Get()) p->SendMessage("LockUnlockValueChanged", on);
  });
  counter->unlockBuildToggle = toggle;
}

}  // namespace

void BuildDeveloperPanel() {
  engine::GameObject* canvas = MakeCanvas("DeveloperCanvas", 200);
  engine::GameObject* panel =
      MakePicture("FPSCounter", canvas, "panel", engine::Color{0, 0, 0, 0.7f}, {-700, 0}, {460, 900});
  auto* counterLabel = panel->AddComponent<engine::UiText>();
  counterLabel->fontSize = 36;
  counterLabel->alignment = engine::TextAnchor::UpperCenter;  // above the buttons
  auto* counter = panel->AddComponent<FPSCounter>();
  for (const CheatButton& cheat : kCheats)
    MakeButton(cheat.name, panel, cheat.caption, {0, cheat.y}, {400, 80})
        ->onClick.AddCall(panel, cheat.handler);
  AddUnlockSwitch(panel, counter);
  // The shown panel hides itself with its own button; this one, at the bottom between the joystick and
  // the fight buttons, shows it.
  engine::Button* show = MakeButton("ShowDeveloperPanel", canvas, "DEV", {0, -505}, {110, 60});
  // It holds a handle instead of a raw pointer, so a tap after the panel is destroyed does
  // nothing.
  show->onClick.AddListener([panel = engine::Handle<engine::GameObject>(panel)] {
    if (engine::GameObject* p = panel.Get()) p->GetComponent<FPSCounter>()->ShowHideCheats();
  });
  counter->showControl = &show->gameObject();
}

}  // namespace content
