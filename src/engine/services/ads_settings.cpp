/*
 * Fills the video network settings from a data file and lets a command-line option override how
 * the simulated videos behave. LoadAdsSettings passes ReadAdsSettings to the data file loader, and
 * that reader hands each network's section to its own function, all of which share ReadBehaviour.
 * ApplyAdsOption works on settings that are already filled: it tries the option as a preset first
 * and otherwise splits it into key=value pairs. The file and the option share the same outcome
 * names and number limits.
 */
#include "engine/services/ads_settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/log.h"

namespace engine {

namespace {

// Upper limit of one hour for delays and lengths, in the data file and on the command line alike.
constexpr float kLongestSeconds = 3600.0f;

// Used both by ReadBehaviour and by ApplyPair, so a new outcome becomes readable in both places;
// the error text in ApplyPair lists the names separately.
constexpr EnumName<VideoResult> kOutcomeNames[] = {
    {"finished", VideoResult::Finished}, {"skipped", VideoResult::Skipped}, {"failed", VideoResult::Failed}};

bool ReadBehaviour(DataReader& reader, VideoBehaviour& behaviour) {
  reader.Optional("fillDelay", behaviour.fillDelay, 0.0f, kLongestSeconds);
  reader.Optional("fillRate", behaviour.fillRate, 0.0f, 1.0f);
  reader.Enum("outcome", behaviour.outcome, kOutcomeNames);
  reader.Optional("length", behaviour.length, 0.0f, kLongestSeconds);
  return true;
}

bool ReadFirst(DataReader& reader, AdsSettings::First& first) {
  reader.Text("androidUnitId", first.androidUnitId);
  reader.Text("otherUnitId", first.otherUnitId);
  reader.Text("testAndroidUnitId", first.testAndroidUnitId);
  reader.Text("testOtherUnitId", first.testOtherUnitId);
  reader.Text("rewardType", first.rewardType, Presence::Optional);
  reader.Optional("rewardAmount", first.rewardAmount, 0, 1000000);
  reader.Object("behaviour", first.behaviour, ReadBehaviour);
  return true;
}

bool ReadSecond(DataReader& reader, AdsSettings::Second& second) {
  reader.Text("gameId", second.gameId);
  reader.Text("placement", second.placement, Presence::Optional);
  reader.Object("behaviour", second.behaviour, ReadBehaviour);
  return true;
}

bool ReadThird(DataReader& reader, AdsSettings::Third& third) {
  reader.Text("location", third.location, Presence::Optional);
  reader.Optional("reward", third.reward, 0, 1000000);
  reader.Object("behaviour", third.behaviour, ReadBehaviour);
  return true;
}

// The whole text must be one number within the limits, both ends included. "1.5" passes, "1.5s"
// fails because characters are left over, and "nan" parses but is turned away by the isfinite
// test.
std::optional<float> Number(std::string_view text, float min, float max) {
  float value = 0;
  const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (code != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < min ||
      value > max)
    return std::nullopt;
  return value;
}

// Takes the behaviour by value and returns the changed copy; nullopt means the name is no preset.
// "none" only sets the fill rate to 0 and keeps the other fields, while the other presets replace
// all four.
std::optional<VideoBehaviour> Preset(std::string_view name, VideoBehaviour behaviour) {
  const auto instant = [&](VideoResult outcome) {
    return VideoBehaviour{.fillDelay = 0, .fillRate = 1, .outcome = outcome, .length = 0};
  };
  if (name == "none")
    behaviour.fillRate = 0;
  else if (name == "instant")
    behaviour = instant(VideoResult::Finished);
  else if (name == "skip")
    behaviour = instant(VideoResult::Skipped);
  else if (name == "fail")
    behaviour = instant(VideoResult::Failed);
  else
    return std::nullopt;
  return behaviour;
}

// Applies one "key=value" pair; false with error set when it is not one.
bool ApplyPair(std::string_view pair, VideoBehaviour& behaviour, std::string& error) {
  const std::size_t equals = pair.find('=');
  // Without an equals sign the key is the whole pair and the value is empty. A bare "fill"
  // therefore does find a target, and the npos test further down is what rejects it.
  const std::string_view key = pair.substr(0, equals);
  const std::string_view value = equals == std::string_view::npos ? "" : pair.substr(equals + 1);
  if (key == "outcome") {
    for (const auto& [name, outcome] : kOutcomeNames) {
      if (name != value) continue;
      behaviour.outcome = outcome;
      return true;
    }
    error = Str("--ads: outcome must be finished, skipped or failed, not \"", value, "\"");
    return false;
  }
  float* const target = key == "fill"     ? &behaviour.fillRate
                        : key == "delay"  ? &behaviour.fillDelay
                        : key == "length" ? &behaviour.length
                                          : nullptr;
  if (!target || equals == std::string_view::npos) {
    error =
        Str("--ads: unknown setting \"", pair,
            "\" (expected none, instant, skip, fail, or fill=, delay=, length=, outcome= joined by commas)");
    return false;
  }
  const std::optional<float> number = Number(value, 0.0f, key == "fill" ? 1.0f : kLongestSeconds);
  if (!number) {
    error = Str("--ads: \"", value, "\" is not a valid ", key, key == "fill" ? " (0 to 1)" : " (seconds)");
    return false;
  }
  *target = *number;
  return true;
}

}  // namespace

// The three network sections must be present, while testAds may be left out.
bool ReadAdsSettings(DataReader& reader, AdsSettings& settings) {
  reader.Optional("testAds", settings.testAds);
  reader.Object("first", settings.first, ReadFirst, Presence::Required);
  reader.Object("second", settings.second, ReadSecond, Presence::Required);
  reader.Object("third", settings.third, ReadThird, Presence::Required);
  return true;
}

LoadResult<AdsSettings> LoadAdsSettings(const std::filesystem::path& file) {
  return LoadDataFile(file, ReadAdsSettings);
}

bool ApplyAdsOption(std::string_view option, AdsSettings& settings, std::string& error) {
  VideoBehaviour* const behaviours[] = {&settings.first.behaviour, &settings.second.behaviour,
                                        &settings.third.behaviour};
  // Changes gather in copies and are written back only after all three networks succeed, so
  // "fill=1,delay=x" fails on its second pair and leaves the settings as they were.
  std::optional<VideoBehaviour> changed[3];
  for (int i = 0; i < 3; ++i) {
    // A preset has to be the whole option: "none,delay=2" is not one, and as a list it fails on
    // the pair "none".
    changed[i] = Preset(option, *behaviours[i]);
    if (changed[i]) continue;
    changed[i] = *behaviours[i];
    // For "fill=1,delay=2", 14 characters long, pieces start at 0 and 7, and start then becomes 15
    // and ends the loop. The test is <= so that a trailing comma yields an empty piece, which
    // ApplyPair rejects.
    for (std::size_t start = 0; start <= option.size();) {
      const std::size_t comma = std::min(option.find(',', start), option.size());
      if (!ApplyPair(option.substr(start, comma - start), *changed[i], error)) return false;
      start = comma + 1;
    }
  }
  for (int i = 0; i < 3; ++i) *behaviours[i] = *changed[i];
  return true;
}

}  // namespace engine
