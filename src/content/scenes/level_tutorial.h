#pragma once

#include "content/data/tutorial_def.h"

namespace engine {
class GameObject;
}

namespace content {

// Paints the tutorial's hands: "tutorial/hand" points up and to the left (at a control above it),
// "tutorial/forward" points right, the way on.
void RegisterTutorialPictures();

// Builds a level's tutorial into the active scene over its touch controls: the instruction text on
// its backdrop over a dark layer, the hands, the forward pointer, the Tutorial with the level's
// steps and presses, and the trigger volumes with their arming boxes.
void BuildLevelTutorial(const TutorialDef& tutorial, engine::GameObject& touchControls);

}  // namespace content
