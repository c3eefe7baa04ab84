#pragma once

namespace engine {
class GameObject;
}
class InitialPowerUp;
class UILose;
class UIManager;
class UIRevive;
class UIWin;

namespace content {

// Builders of the level's end-of-round screens and its level-start panel, each under the given
// interface canvas of the level's "UI" template. Each returns the screen's component; the revive,
// win and lose screens are built active (they listen from the start and the hub hides them), the
// power-up panel inactive (the hub's activation starts its offer).
// Registers the coloured button pictures of the lose screen, "buttonBlue", "buttonGreen" and
// "buttonOrange" (the hub's upgrade-hint look swaps the last two in).
void RegisterEndScreenPictures();
UIRevive* BuildReviveScreen(engine::GameObject& canvas);
// The hub's double-reward button field is wired here too.
UIWin* BuildWinScreen(engine::GameObject& canvas, UIManager& hub);
// The hub's lose-screen look fields are wired here too.
UILose* BuildLoseScreen(engine::GameObject& canvas, UIManager& hub);
InitialPowerUp* BuildPowerUpPanel(engine::GameObject& canvas);

}  // namespace content
