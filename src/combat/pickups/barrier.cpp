/*
 * Fades a wall's alpha in when the hero makes contact and out when contact ends, for solid and
 * trigger colliders alike. The contact handlers go through FadeTo, which replaces the running
 * "Fade" routine, and Fade writes the alpha frame by frame.
 */
#include "combat/pickups/barrier.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/mesh_renderer.h"

namespace {
bool IsHero(const engine::GameObject* object) { return object && object->CompareTag("Player"); }
}  // namespace

void Barrier::Start() { SetAlpha(0); }

void Barrier::OnCollisionEnter(const engine::Collision& collision) {
  if (IsHero(collision.gameObject)) FadeTo(1);
}
void Barrier::OnCollisionExit(const engine::Collision& collision) {
  if (IsHero(collision.gameObject)) FadeTo(0);
}
void Barrier::OnTriggerEnter(engine::Collider& other) {
  if (IsHero(&other.gameObject())) FadeTo(1);
}
void Barrier::OnTriggerExit(engine::Collider& other) {
  if (IsHero(&other.gameObject())) FadeTo(0);
}

float Barrier::alpha() const {
  const engine::MeshRenderer* mesh = look.Get();
  return mesh ? mesh->sharedMaterial->GetColor("_Color").a : 0;
}

void Barrier::SetAlpha(float a) {
  if (engine::MeshRenderer* mesh = look.Get()) mesh->material().SetColor("_Color", {1, 1, 1, a});
}

void Barrier::FadeTo(float end) {
  // Stopping first keeps two fades from writing the alpha in turn. A hero who leaves at alpha 0.4
  // starts a fade from 0.4 to 0, which still takes the full 0.5 s.
  StopCoroutine("Fade");
  StartCoroutine(Fade(alpha(), end), "Fade");
}

engine::Routine Barrier::Fade(float start, float end) {
  for (float elapsed = 0; elapsed < kFadeTime; elapsed += engine::Time::DeltaTime()) {
    SetAlpha(engine::Mathf::Lerp(start, end, elapsed / kFadeTime));
    co_await engine::WaitForEndOfFrame{};
  }
  // The loop exits once elapsed reaches kFadeTime without drawing that step, so the exact end
  // value is set here.
  SetAlpha(end);
}
