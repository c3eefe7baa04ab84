#pragma once

namespace content {

// Registers the boss templates ("Enemies/" + each of kBossNames) and the pieces they bring into a
// fight. Each boss is an enemy body of its own look, size and blows, carrying its boss script and its
// entrance. Needs the enemy templates registered first.
void RegisterBossTemplates();

// The bomber boss ("Enemies/Boss_2_4") and its bombs.
void RegisterBomberBossTemplates();
// The spinning boss ("Enemies/Boss_4_6") and its whirl.
void RegisterSpinningBossTemplate();
// The katana boss ("Enemies/Boss_3_12").
void RegisterKatanaBossTemplate();
// The ninja boss ("Enemies/Boss_3_6") and its mini ninjas.
void RegisterNinjaBossTemplates();
// The machine-gun boss ("Enemies/Boss_2_9") and its missiles.
void RegisterMachineGunBossTemplates();

}  // namespace content
