#include "screens/power_up/initial_power_up.h"

void InitialPowerUp::UpdateCoinGem() {}
