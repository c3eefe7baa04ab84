#pragma once

#include <string>
#include <vector>

#include "core/catalogue/accessory_data_handler.h"
#include "core/catalogue/model_data_handler.h"

// Problems with the saved keys of the cards, one text each; empty when every card keeps its flags
// apart. Every unlocked key must differ from every other saved card key, and the "notification"
// keys must differ within the hero cards and within the accessory cards. A hero card and an
// accessory card whose models share an object name share one "notification" key by design.
std::vector<std::string> CheckCardKeys(const ModelDataHandler& heroes,
                                       const AccessoryDataHandler& accessories);
