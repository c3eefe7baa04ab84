#pragma once

#include "engine/core/component.h"

// Marks where under a weapon bone projectiles are launched from.
class ProjectileSpawnPos : public engine::Component {};
