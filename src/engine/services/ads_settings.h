#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/data_file.h"
#include "engine/services/video_behaviour.h"

namespace engine {

// Identifiers of the three rewarded-video networks and how the local ones behave (data/ads.json).
// The identifiers are settings, not secrets, but they are still never written to the log.
struct AdsSettings {
  bool testAds = false;  // use the first network's test units and the second network's test mode
  struct First {
    std::string androidUnitId;
    std::string otherUnitId;
    std::string testAndroidUnitId;
    std::string testOtherUnitId;
    std::string rewardType = "Reward";
    int rewardAmount = 1;
    VideoBehaviour behaviour;
  } first;
  struct Second {
    std::string gameId;
    std::string placement = "rewardedVideo";
    VideoBehaviour behaviour;
  } second;
  struct Third {
    std::string location = "Default";
    int reward = 1;
    VideoBehaviour behaviour;
  } third;
};

bool ReadAdsSettings(DataReader& reader, AdsSettings& settings);
LoadResult<AdsSettings> LoadAdsSettings(const std::filesystem::path& file);

// Applies the value of the --ads command-line option to all three networks' behaviour:
//   none      no video ever fills
//   instant   every request fills at once, and a video ends watched at once
//   skip      as instant, but every video is closed early (no reward)
//   fail      as instant, but every video fails to show
// or a comma-separated list that changes only the keys it names, e.g. "fill=1,delay=2,outcome=finished":
//   fill=<0..1>   chance that a request fills      delay=<seconds>    from request to ready
//   length=<seconds> of a video                    outcome=finished|skipped|failed
// On a bad value nothing changes and error says why.
bool ApplyAdsOption(std::string_view option, AdsSettings& settings, std::string& error);

}  // namespace engine
