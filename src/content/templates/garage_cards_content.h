#pragma once

namespace content {

// Templates of the garage's hero and accessory cards.
inline constexpr const char* kHeroCardTemplate = "HeroButton";
inline constexpr const char* kItemCardTemplate = "ItemButton";

// Registers the two card templates.
void RegisterGarageCardTemplates();

}  // namespace content
