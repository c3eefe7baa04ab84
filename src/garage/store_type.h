#pragma once

// A store entry's kind, and the currency of an accessory's price.
enum class EStoreType { None = 0, Coins = 1, Gems = 2 };
