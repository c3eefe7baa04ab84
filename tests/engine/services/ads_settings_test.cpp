/*
 * Covers the two ways advertising settings are filled in: read from JSON text, and changed
 * afterwards by a short option string. The JSON tests expect a failed load to name the offending
 * field in its first error. The option tests apply one string to a settings object and expect the
 * same outcome in the behaviour of all three networks, or no change at all when any part of the
 * string is bad.
 */
#include "engine/services/ads_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Exact float comparison is enough here, because the fractions expected from parsing, such as
// 0.25, 0.5 and 2.5, have exact binary forms.
bool Same(const VideoBehaviour& a, const VideoBehaviour& b) {
  return a.fillDelay == b.fillDelay && a.fillRate == b.fillRate && a.outcome == b.outcome &&
         a.length == b.length;
}

TEST(AdsSettingsTest, TheShippedFileLoads) {
  const LoadResult<AdsSettings> loaded = LoadAdsSettings(BRAWLER_DATA_DIR "/ads.json");
  // Stops the test on a failed load, since the lines below dereference the value. The message
  // guards against an empty error list before taking its front.
  ASSERT_TRUE(loaded.ok()) << (loaded.errors.empty() ? "" : loaded.errors.front());
  EXPECT_FALSE(loaded.value->testAds);
  EXPECT_FALSE(loaded.value->first.otherUnitId.empty());
  EXPECT_FALSE(loaded.value->first.testOtherUnitId.empty());
  EXPECT_FALSE(loaded.value->second.gameId.empty());
  EXPECT_EQ(loaded.value->second.placement, "rewardedVideo");
  EXPECT_EQ(loaded.value->third.location, "Default");
}

TEST(AdsSettingsTest, BadDataNamesTheField) {
  const std::string ids =
      R"("androidUnitId": "a", "otherUnitId": "o", "testAndroidUnitId": "ta", "testOtherUnitId": "to")";
  // Builds a complete document around two optional fragments, one placed inside "first" and one
  // inside "second". A fragment must bring its own leading comma: passing , "colour": "red" as the
  // second gives {"gameId": "g", "colour": "red"}.
  const auto file = [&](const std::string& first, const std::string& second) {
    return R"({"first": {)" + ids + first + R"(}, "second": {"gameId": "g")" + second + R"(}, "third": {}})";
  };
  struct Case {
    std::string text;
    std::string field;
  };
  // The expected text is searched for as a part of the message, so an entry may stop early, as "is
  // above" does before the limit. Documents that need a missing or empty gameId are written out,
  // because the helper always puts one in.
  const std::vector<Case> cases = {
      {file(R"(, "behaviour": {"fillRate": 2})", ""), "first.behaviour.fillRate"},
      {file(R"(, "behaviour": {"outcome": "maybe"})", ""), "first.behaviour.outcome"},
      {file("", R"(, "behaviour": {"fillDelay": -1})"), "second.behaviour.fillDelay"},
      {file("", R"(, "colour": "red")"), "second: unknown key \"colour\""},
      {R"({"first": {)" + ids + R"(}, "second": {}, "third": {}})",
       "second: missing required field \"gameId\""},
      {file("", R"(, "behaviour": {"length": 1e308})"), "ads.json: second.behaviour.length: 1e+308 is above"},
      {R"({"first": {)" + ids + R"(}, "second": {"gameId": ""}, "third": {}})",
       "ads.json: second.gameId: must not"},
      {file(R"(, "rewardType": " ")", ""), "ads.json: first.rewardType: holds nothing but blanks"},
      {file("", R"(, "gameId": "h")"), "ads.json: second: duplicate key \"gameId\""},
  };
  for (const Case& c : cases) {
    const LoadResult<AdsSettings> loaded = LoadDataText(c.text, "ads.json", ReadAdsSettings);
    EXPECT_FALSE(loaded.ok()) << c.text;
    // Must stop here if the list is empty, as the next check reads its first element.
    ASSERT_FALSE(loaded.errors.empty()) << c.text;
    EXPECT_NE(loaded.errors.front().find(c.field), std::string::npos) << loaded.errors.front();
  }
  // The same document without fragments loads, which shows that the failures above come from what
  // each case added.
  EXPECT_TRUE(LoadDataText(file("", ""), "ads.json", ReadAdsSettings).ok());
}

TEST(AdsOptionTest, PresetsAndListsChangeEveryNetwork) {
  // The list cases start from these values and show that unnamed fields keep them: "length=3"
  // leaves the delay at 2 and the rate at 0.5. Of the presets, "none" alters the fill rate alone,
  // while the other three also clear the delay and the length.
  const VideoBehaviour start{.fillDelay = 2, .fillRate = 0.5f, .outcome = VideoResult::Finished, .length = 5};
  struct Case {
    const char* option;
    VideoBehaviour expected;
  };
  const Case cases[] = {
      {"none", {.fillDelay = 2, .fillRate = 0, .outcome = VideoResult::Finished, .length = 5}},
      {"instant", {.fillDelay = 0, .fillRate = 1, .outcome = VideoResult::Finished, .length = 0}},
      {"skip", {.fillDelay = 0, .fillRate = 1, .outcome = VideoResult::Skipped, .length = 0}},
      {"fail", {.fillDelay = 0, .fillRate = 1, .outcome = VideoResult::Failed, .length = 0}},
      {"fill=1,delay=2.5,outcome=skipped",
       {.fillDelay = 2.5f, .fillRate = 1, .outcome = VideoResult::Skipped, .length = 5}},
      {"length=3", {.fillDelay = 2, .fillRate = 0.5f, .outcome = VideoResult::Finished, .length = 3}},
      {"outcome=failed,fill=0.25",
       {.fillDelay = 2, .fillRate = 0.25f, .outcome = VideoResult::Failed, .length = 5}},
  };
  for (const Case& c : cases) {
    // New settings for each case, so nothing carries over from the option before.
    AdsSettings settings;
    settings.first.behaviour = settings.second.behaviour = settings.third.behaviour = start;
    std::string error;
    EXPECT_TRUE(ApplyAdsOption(c.option, settings, error)) << c.option << ": " << error;
    for (const VideoBehaviour* b :
         {&settings.first.behaviour, &settings.second.behaviour, &settings.third.behaviour})
      EXPECT_TRUE(Same(*b, c.expected)) << c.option;
  }
}

TEST(AdsOptionTest, ABadValueChangesNothingAndSaysWhy) {
  // Several entries begin with a valid part, such as "fill=1,,delay=1". They must be refused as a
  // whole, without the valid part being applied first. A preset cannot be mixed with a list
  // either, as "none,fill=1" shows.
  const char* const options[] = {"",          "some",       "fill",        "fill=2",          "fill=abc",
                                 "fill=0.5x", "delay=-1",   "length=1e9",  "delay=nan",       "outcome=maybe",
                                 "fill=1,",   "colour=red", "none,fill=1", "fill=1,,delay=1", "fill= 1"};
  for (const char* option : options) {
    AdsSettings settings;
    // One copy stands for all three networks, so the check below also relies on their default
    // behaviours being equal.
    const VideoBehaviour before = settings.first.behaviour;
    std::string error;
    EXPECT_FALSE(ApplyAdsOption(option, settings, error)) << option;
    EXPECT_FALSE(error.empty()) << option;
    for (const VideoBehaviour* b :
         {&settings.first.behaviour, &settings.second.behaviour, &settings.third.behaviour})
      EXPECT_TRUE(Same(*b, before)) << option;
  }
}

}  // namespace
}  // namespace engine
