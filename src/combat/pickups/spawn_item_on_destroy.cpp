/*
 * Instantiates the item on death, then starts a coroutine that gives it its upward speed one
 * physics step later.
 */
#include "combat/pickups/spawn_item_on_destroy.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"

void SpawnItemOnDestroy::RegisterMethods(engine::MethodTable& m) {
  m.Add("Death", &SpawnItemOnDestroy::Death);
}

void SpawnItemOnDestroy::Death() {
  if (itemToSpawn.empty()) return;
  engine::GameObject* item =
      engine::Templates::Instantiate(itemToSpawn, transform().position() + SpawnOffset);
  if (item) StartCoroutine(PopUp(item), "PopUp");
}

engine::Routine SpawnItemOnDestroy::PopUp(engine::Handle<engine::GameObject> item) {
  co_await engine::WaitForFixedUpdate{};
  // The item may have been destroyed during the wait, so its handle is tested again before use.
  if (!item) co_return;
  if (auto* body = item->GetComponent<engine::Rigidbody>()) body->SetVelocity({0, spawnUpForce, 0});
}
