/*
 * Start draws an index and Apply paints that costume on the renderers, skipping unset handles.
 * With no costumes, everything keeps its present look.
 */
#include "combat/units/costume_switch.h"

#include "engine/core/random.h"
#include "engine/render/figure_renderer.h"
#include "engine/render/mesh_renderer.h"

void CostumeSwitch::Start() {
  if (allMaterials.empty()) return;
  Apply(static_cast<size_t>(engine::Random::Range(0, static_cast<int>(allMaterials.size()))));
}

void CostumeSwitch::Apply(size_t index) {
  // An index past the end changes nothing, so callers need not check it.
  if (index >= allMaterials.size()) return;
  const Costume& c = allMaterials[index];
  for (auto& mesh : allrenderenders)
    if (mesh) mesh->material().color = c.shirt;
  for (auto& figure : allSkinnedMeshRenderers)
    if (figure) figure->costume = {c.skin, c.shirt, c.trousers, c.shoes, c.hair};
}
