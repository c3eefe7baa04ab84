#include "core/catalogue/hero_upgrade.h"

void HeroUpgrade::Start() { myHeroInfo.AssignStatsFromSaveData(); }
