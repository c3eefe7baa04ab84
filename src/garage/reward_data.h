/*
 * Describes a reward as a plain value, filled on construction and read through const getters;
 * Credit turns its kind into a balance and queues whole entries.
 */
#pragma once

#include <string>

// What a reward hands out.
enum class ERewardType {
  None = 0,
  Coins = 1,
  Gems = 2,
  RageMeter = 3,
  Weapon = 4,
  // Credit::BalanceOf has no balance for this kind or those after it, so Credit::Pay adds nothing
  // for them.
  Accessories = 5,
  WoddenMysteryBox = 6,
  SilverMysteryBox = 7,
  GoldenMysteryBox = 8,
  Character = 9
};

// One configured reward: its kind, amount, box and currency pictures and name.
class RewardData {
 public:
  // Kind None with amount 0, which Credit::Pay ignores.
  RewardData() = default;
  RewardData(ERewardType type, int amount, std::string boxSprite = {}, std::string currencySprite = {},
             std::string rewardName = {})
      : rewardType_(type),
        amount_(amount),
        myBoxSprite_(std::move(boxSprite)),
        myCurrencySprite_(std::move(currencySprite)),
        rewardName_(std::move(rewardName)) {}

  ERewardType RewardType() const { return rewardType_; }
  int Amount() const { return amount_; }
  // The reference points into this object, so copy the text if it must outlive the entry.
  const std::string& MyBoxSprite() const { return myBoxSprite_; }
  const std::string& MyCurrencySprite() const { return myCurrencySprite_; }
  const std::string& RewardName() const { return rewardName_; }

 private:
  ERewardType rewardType_ = ERewardType::None;
  int amount_ = 0;
  std::string myBoxSprite_;
  std::string myCurrencySprite_;
  std::string rewardName_;
};
