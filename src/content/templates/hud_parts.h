#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/vector2.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Slider;
class UiText;
}  // namespace engine

namespace content {

// Builders shared by the level interface's parts. Positions are canvas units of the 1920 x 1080
// reference screen.

// Places an element by its anchor in the parent: anchor (0, 1) is the top left corner.
engine::RectTransform* Anchor(engine::RectTransform* rect, engine::Vector2 anchor);
// A label that shows the term in the current language; english is shown without a translation.
engine::UiText* MakeTermLabel(const std::string& name, engine::GameObject* parent, const std::string& term,
                              const std::string& english, float fontSize, engine::Vector2 position,
                              engine::Vector2 size);
// A button captioned with a term.
engine::Button* MakeTermButton(const std::string& name, engine::GameObject* parent, const std::string& term,
                               const std::string& english, engine::Vector2 position, engine::Vector2 size,
                               engine::Color colour);
// A round button showing a drawn icon.
engine::Button* MakeIconButton(const std::string& name, engine::GameObject* parent, const std::string& icon,
                               engine::Vector2 position, float size, engine::Color colour);
// A bar that shows a value with a fill over a dark back; not draggable.
engine::Slider* MakeValueBar(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                             engine::Vector2 size, engine::Color fill);
// A screen-filling dark backdrop that takes the pointer, so nothing under it can be pressed.
engine::GameObject* MakeBackdrop(engine::GameObject* parent);

}  // namespace content
