/*
 * Keeps the quit request in a PerWorld flag that Quit sets and nothing here clears.
 */
#include "engine/core/application.h"

#include "engine/core/per_world.h"

namespace engine {

namespace {
PerWorld<bool> g_quitRequested{false};
}  // namespace

void Application::Quit() { g_quitRequested = true; }

bool Application::quitRequested() { return g_quitRequested.Get(); }

}  // namespace engine
