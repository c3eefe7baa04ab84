#pragma once

#include <map>
#include <string>

#include "garage/reward_data.h"

namespace engine {
class DataReader;
}

// What the chapter medals give, asset "MedalData": the boxes of the MEDIUM and HARD medals, and per
// chapter the hero its INSANE medal unlocks; a chapter without one gives the INSANE box instead.
struct MedalDataHandler {
  static constexpr const char* kAssetName = "MedalData";
  RewardData level2Reward{ERewardType::SilverMysteryBox, 0};
  RewardData level3Reward{ERewardType::GoldenMysteryBox, 0};
  RewardData level4Reward{ERewardType::GoldenMysteryBox, 0};
  std::map<int, std::string> chapterHeroes;  // chapter number to the hero card's name

  // The hero card name the INSANE medal of chapter unlocks; empty when it gives the box.
  std::string HeroOf(int chapter) const;
};

// Fills the medal gifts from a data file's root object.
bool ReadMedalData(engine::DataReader& reader, MedalDataHandler& medals);
