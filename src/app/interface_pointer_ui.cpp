/*
 * Installs the interface service and, before each Update, rebuilds the sampled pointer records as
 * the interface's own events.
 */
#include "app/interface_pointer.h"
#include "engine/core/world.h"
#include "engine/ui/ui_system.h"

namespace app {

void InstallInterface(engine::World& world) {
  engine::UiSystem::Install(world);
  world.AddHook(engine::FramePhase::BeforeUpdate, [] {
    engine::UiSystem* ui = engine::UiSystem::Current();
    if (!ui) return;
    for (const ScreenPointer& p : SampledPointers()) {
      engine::PointerEvent e;
      e.pointerId = p.id;
      // A phase other than 0 or 1 is taken as Up.
      e.phase = p.phase == 0   ? engine::PointerPhase::Down
                : p.phase == 1 ? engine::PointerPhase::Move
                               : engine::PointerPhase::Up;
      e.position = {p.x, p.y};
      ui->HandlePointer(e);
    }
  });
}

// Replaces the whole list; without an interface service the list stays as it was.
void DrawInterface(engine::DrawList2D& list) {
  if (engine::UiSystem* ui = engine::UiSystem::Current()) list = ui->drawList();
}

}  // namespace app
