#pragma once

namespace content {

// Short-lived effects the units leave.
inline constexpr const char* kDustLandTemplate = "DustEffectLand";
inline constexpr const char* kDustJumpTemplate = "DustEffectJump";
inline constexpr const char* kDefendEffectTemplate = "DefendEffect";
inline constexpr const char* kInputManagerTemplate = "InputManager";
inline constexpr const char* kTouchControlsTemplate = "TouchControls";

// Registers the projectile templates (the hero's "ProjectileGun", "ProjectileKnife",
// "ProjectileGrenade" and "ProjectileCrate"; the enemies' "ProjectileKnifeAI", "ProjectileGrenadeAI",
// "ProjectileBombAI", "ProjectileShurikenAI", "ProjectileBulletAI"), the effect templates and the
// input hub with its desktop bindings.
void RegisterProjectileTemplates();

}  // namespace content
