#pragma once

namespace content {

// Registers the looks and behaviour of the objects a level pools or a broken crate drops: the coin,
// the gem and the life that burst out and are collected, the enemy's coin bundle with its count,
// the hit effect and the broken crate ("Coin", "Gem", "Life", "CoinFromEnemy", "HitEffect",
// "DestroyedCrate").
void RegisterLootTemplates();

}  // namespace content
