#pragma once

class Garage;

namespace engine {
class GameObject;
}

namespace content {

// Builders of the garage's interface parts; each wires its controls to the garage on root. Positions
// are canvas units of the 1920 x 1080 reference screen.

// The way back to the main menu, the view tabs, the balances with their store buttons, the mystery
// box, settings and quit buttons along the top edge.
void BuildTopBar(Garage& garage, engine::GameObject* ui, engine::GameObject* root);
// The four stat rows: bars, value, increment, and the upgrade button with its price.
void BuildUpgradesPanel(Garage& garage, engine::GameObject* ui, engine::GameObject* root);
// Play, equip and unlock for the shown hero.
void BuildCharactersPanel(Garage& garage, engine::GameObject* ui, engine::GameObject* root);
// The shown accessory's name, equip, take off and unlock with its price.
void BuildCustomisePanel(Garage& garage, engine::GameObject* ui, engine::GameObject* root);
// One button per costume under the hero; the first child of each is its tick.
void BuildCostumeButtons(Garage& garage, engine::GameObject& frame, engine::GameObject* root);
// The question whether to quit the game, over everything else.
void BuildQuitDialog(Garage& garage, engine::GameObject* canvas, engine::GameObject* root);

}  // namespace content
