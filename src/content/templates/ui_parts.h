#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/vector2.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class UiImage;
class UiText;
}  // namespace engine

namespace content {

// Small builders of interface trees shared by the scene builders. Positions and sizes are canvas
// units of a 1920 x 1080 reference screen; anchors and pivots at the parent's centre.

// A screen-filling canvas drawn at sortOrder.
engine::GameObject* MakeCanvas(const std::string& name, int sortOrder);
// The same, scaled to the screen's width, so the whole reference width shows at 16:9 and on
// narrower screens (4:3): for menus laid out edge to edge.
engine::GameObject* MakeWidthFittedCanvas(const std::string& name, int sortOrder);
// An element with a rectangle.
engine::RectTransform* MakeElement(const std::string& name, engine::GameObject* parent,
                                   engine::Vector2 position, engine::Vector2 size);
// An element stretched over its whole parent.
engine::RectTransform* MakeFullScreen(const std::string& name, engine::GameObject* parent);
// An element with a drawn picture (see engine::Pictures), tinted.
engine::GameObject* MakePicture(const std::string& name, engine::GameObject* parent,
                                const std::string& picture, engine::Color tint, engine::Vector2 position,
                                engine::Vector2 size);
// The same, letting the pointer through to what lies under it: for decorations and icons.
engine::UiImage* MakeDecoration(const std::string& name, engine::GameObject* parent,
                                const std::string& picture, engine::Color tint, engine::Vector2 position,
                                engine::Vector2 size);
engine::UiText* MakeLabel(const std::string& name, engine::GameObject* parent, const std::string& text,
                          float fontSize, engine::Vector2 position, engine::Vector2 size);
// A button picture with a centred caption.
engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, const std::string& caption,
                           engine::Vector2 position, engine::Vector2 size = {360, 110});
// A titled panel in the middle of the screen; children go under the returned object.
engine::GameObject* MakeTitledPanel(engine::GameObject* canvas, const std::string& title);

}  // namespace content
