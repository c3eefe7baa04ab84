#pragma once

namespace engine {
class GameObject;
}
class UIGame;
class UIPause;
class UISkip;

namespace content {

// The pause screen under the screens canvas: resume, restart and main menu (each of the last two
// behind a confirmation), the sound and music switches and a help panel.
UIPause* BuildPauseScreen(engine::GameObject& canvas);
// The tutorial skip dialog; its answers go to the HUD.
UISkip* BuildSkipScreen(engine::GameObject& canvas, UIGame& game);

}  // namespace content
