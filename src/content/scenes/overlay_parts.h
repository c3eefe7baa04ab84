#pragma once

#include <string>

#include "engine/core/vector2.h"

namespace engine {
class GameObject;
class RectTransform;
class UiText;
}  // namespace engine

namespace content {

// Pieces shared by the screens laid over the garage (daily login, mystery box).

// A label bound to a translation term, so it follows language changes.
engine::UiText* MakeTermLabel(const std::string& name, engine::GameObject* parent, const char* term, float fontSize,
                              engine::Vector2 position, engine::Vector2 size);
// A notice panel with a term, parked above the top edge until SlideNotice brings it down.
engine::RectTransform* MakeSlideNotice(const std::string& name, engine::GameObject* canvas, const char* term);
// The network-time handler of a screen that waits for the time, in that screen's scene.
void AddTimeHandler(engine::GameObject* canvas, bool closeSceneWhenOffline);

}  // namespace content
