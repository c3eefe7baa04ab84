/*
 * Forwards each Time call to the clock of World::Current(), looked up anew every time, so a result
 * belongs to whichever world is current at that moment and a changed time scale affects that
 * world's clock alone.
 */
#include "engine/core/clock.h"

#include "engine/core/world.h"

namespace engine {

double Time::GameTime() { return World::Current().clock().gameTime; }
double Time::RealTime() { return World::Current().clock().realTime; }
double Time::FixedTime() { return World::Current().clock().fixedTime; }
float Time::DeltaTime() { return World::Current().clock().deltaTime; }
float Time::RealDeltaTime() { return World::Current().clock().realDeltaTime; }
float Time::FixedDeltaTime() { return World::Current().clock().fixedDeltaTime; }
float Time::TimeScale() { return World::Current().clock().timeScale; }
void Time::SetTimeScale(float scale) { World::Current().clock().timeScale = scale < 0 ? 0 : scale; }
int64_t Time::FrameCount() { return World::Current().clock().frameCount; }

}  // namespace engine
