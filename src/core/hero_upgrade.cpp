/*
 * Has myHeroInfo take its stats from the save data at start.
 */
#include "core/hero_upgrade.h"

void HeroUpgrade::Start() { myHeroInfo.AssignStatsFromSaveData(); }
