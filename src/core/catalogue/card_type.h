#pragma once

// Rarity of a hero or accessory card; a card is named by (rarity, index in that rarity's list).
enum class ECardType { None = 0, Common = 1, Epic = 2, Rare = 3 };
