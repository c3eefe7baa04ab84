#pragma once

#include "engine/core/component.h"

// Carried by the level controller's object beside GameManager; it holds nothing and does nothing.
class GameOverScrn : public engine::Component {};
