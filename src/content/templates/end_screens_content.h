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
// interface canvas of the level's "UI" template. Each returns the screen's component.
UIRevive* BuildReviveScreen(engine::GameObject& canvas);
UIWin* BuildWinScreen(engine::GameObject& canvas);
// The hub's lose-screen look fields are wired here too.
UILose* BuildLoseScreen(engine::GameObject& canvas, UIManager& hub);
InitialPowerUp* BuildPowerUpPanel(engine::GameObject& canvas);

}  // namespace content
