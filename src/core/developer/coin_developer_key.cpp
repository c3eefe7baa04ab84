/*
 * Polls the key each frame and asks the ObjectPool on the same object for a coin, if there is one.
 */
#include "core/developer/coin_developer_key.h"

#include "core/developer/developer_mode.h"
#include "core/flow/object_pool.h"
#include "engine/input/input.h"

void CoinDeveloperKey::Update() {
  if (!DeveloperMode::enabled() || !engine::Input::GetKeyDown(engine::Key::Digit9)) return;
  if (auto* pool = GetComponent<ObjectPool>()) pool->InstantiateCoinFromPool();
}
