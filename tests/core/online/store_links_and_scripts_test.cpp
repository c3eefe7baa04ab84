#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "core/flow/android_back_button.h"
#include "core/audio/audio_manager.h"
#include "core/saves/game_constants.h"
#include "core/flow/platform_enable.h"
#include "core/flow/rain_effect.h"
#include "core/online/rate_your_app.h"
#include "engine/audio/recording_audio.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/os/recording_os.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/settings.h"
#include "engine/ui/button.h"
#include "core/scripted_keys.h"
#include "support/test_world.h"

using GC = GameConstants;
using testing_support::TestWorld;

namespace {

// Ownership goes to the world, so the returned reference is valid only while the world keeps this
// service. Tests use it to set the version or memory size and to read back what was opened.
engine::RecordingOs& InstallOs(engine::World& world) {
  auto os = std::make_unique<engine::RecordingOs>();
  engine::RecordingOs& raw = *os;
  world.SetService<engine::Os>(std::move(os));
  return raw;
}

// Takes an object as shown when Find returns it, so the checks below rely on Find giving null for
// the panels that are switched off.
bool Shown(const char* name) { return engine::GameObject::Find(name) != nullptr; }

// A failed ASSERT leaves only this helper, not the calling test, which then carries on with its
// next line.
void Press(const char* button) {
  engine::GameObject* o = engine::GameObject::Find(button);
  ASSERT_NE(o, nullptr) << button;
  o->GetComponent<engine::Button>()->Press();
}

class StoreLinksTest : public testing::Test {
 protected:
  StoreLinksTest() {
    EXPECT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
    // Set before a scene is loaded, because the version becomes part of the settings key that
    // marks the game as rated.
    os.version = "1.2.3";
    // The audio manager passes button clicks on to the recording device, where the rating test
    // counts them.
    engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    t.Step();
  }
  // Members are built in the order they are declared. The world must come first, since the
  // initializers of os and audio both install services into it.
  TestWorld t;
  engine::RecordingOs& os = InstallOs(t.world());
  // The cast down from AudioDevice is valid because the object installed on the same line is a
  // RecordingAudio.
  engine::RecordingAudio& audio = static_cast<engine::RecordingAudio&>(
      t.world().SetService<engine::AudioDevice>(std::make_unique<engine::RecordingAudio>()));
};

// The system maps the market: store links to the store's web pages before opening them.
TEST_F(StoreLinksTest, RatingMarksTheGameRatedOpensItsStorePageAndThanksAfterASecond) {
  engine::SceneManager::LoadScene("Rate", engine::LoadSceneMode::Additive);
  t.Step();
  EXPECT_TRUE(Shown("RateObject"));
  EXPECT_FALSE(Shown("FeedbackObject") || Shown("RateusNote") || Shown("FeedbackNote"));
  Press("RateButton");
  EXPECT_TRUE(GC::GameRated.Get());
  // The key is "rated" followed by os.version, so the mark is kept for one version of the game.
  EXPECT_EQ(engine::Settings().GetInt("rated1.2.3"), 1);
  EXPECT_EQ(os.opened,
            (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.brawler"}));
  EXPECT_EQ(audio.Count("PlayEffect", "uiButton"), 1);
  EXPECT_FALSE(Shown("RateObject"));
  // The checks at 0.9 s and 1.1 s bracket the one-second delay: the thanks must be absent at the
  // first and present at the second.
  t.StepSeconds(0.9);
  EXPECT_FALSE(Shown("RateusNote"));
  t.StepSeconds(0.2);
  EXPECT_TRUE(Shown("RateusNote"));
  EXPECT_FALSE(Shown("RateObject") || Shown("FeedbackObject") || Shown("FeedbackNote"));
  Press("Okay");
  t.Step();
  EXPECT_FALSE(engine::SceneManager::GetSceneByName("Rate").valid());
}

TEST_F(StoreLinksTest, FeedbackOpensTheFormAndThanksWithoutRating) {
  engine::SceneManager::LoadScene("Rate", engine::LoadSceneMode::Additive);
  t.Step();
  // The feedback form is reached from the rating panel, so this button has to be pressed before
  // FeedbackButton can be found.
  Press("ToFeedback");
  EXPECT_TRUE(Shown("FeedbackObject"));
  Press("FeedbackButton");
  EXPECT_EQ(os.opened, (std::vector<std::string>{"https://example.com/brawler/feedback"}));
  t.StepSeconds(1.1);
  EXPECT_TRUE(Shown("FeedbackNote"));
  EXPECT_FALSE(Shown("RateObject") || Shown("FeedbackObject") || Shown("RateusNote"));
  EXPECT_FALSE(GC::GameRated.Get());
}

TEST_F(StoreLinksTest, NotNowClosesThePromptAndMoreGamesOpensEachGamesStorePage) {
  engine::SceneManager::LoadScene("Rate", engine::LoadSceneMode::Additive);
  t.Step();
  Press("NotNow");
  t.Step();
  EXPECT_FALSE(engine::SceneManager::GetSceneByName("Rate").valid());
  EXPECT_FALSE(GC::GameRated.Get());
  EXPECT_TRUE(os.opened.empty());

  // Nothing has been opened up to here, so the list checked at the end holds just the two pages
  // from this screen, in the order pressed.
  engine::SceneManager::LoadScene("MoreGames", engine::LoadSceneMode::Additive);
  t.Step();
  // These buttons are named after the package id that ends up in the id parameter of the store
  // address.
  Press("com.example.streetracer");
  Press("com.example.towersiege");
  EXPECT_EQ(os.opened, (std::vector<std::string>{
                           "https://play.google.com/store/apps/details?id=com.example.streetracer",
                           "https://play.google.com/store/apps/details?id=com.example.towersiege"}));
}

TEST(SmallScriptsTest, RainFollowsTheHeroFiveUnitsUpAndIsLeftOutOnLowEndDevices) {
  struct Case {
    bool hero;
    bool disableForLowEnd;
    int memoryMb;
    bool active;
    engine::Vector3 at;
  };
  // With the hero at {1, 2, 3} the rain belongs at {1, 7, 3}, five units up. Without a hero it
  // stays where it was placed. At 2048 MB with disableForLowEnd set it is switched off and not
  // moved, while 4096 MB is enough to keep it, and 2048 MB does no harm when the flag is off.
  const Case cases[] = {
      {true, false, 2048, true, {1, 7, 3}},
      {false, false, 4096, true, {9, 9, 9}},
      {true, true, 2048, false, {9, 9, 9}},
      {true, true, 4096, true, {1, 7, 3}},
  };
  for (const Case& c : cases) {
    TestWorld t;
    InstallOs(t.world()).memoryMb = c.memoryMb;
    engine::GameObject* hero = nullptr;
    if (c.hero) {
      hero = engine::GameObject::Create("Hero");
      hero->tag = "Player";
      hero->transform().SetPosition({1, 2, 0});
    }
    engine::GameObject* rain = engine::GameObject::Create("Rain");
    rain->transform().SetPosition({9, 9, 9});
    auto* effect = rain->AddComponent<RainEffect>();
    effect->followTarget = true;
    effect->disableForLowEnd = c.disableForLowEnd;
    t.Step();
    // The hero moves in z from 0 to 3 after the first step, so rain that read the position just
    // once would end at z 0 and fail.
    if (hero) hero->transform().SetPosition({1, 2, 3});
    t.Step();
    EXPECT_EQ(rain->activeSelf(), c.active) << c.memoryMb;
    EXPECT_EQ(rain->transform().position(), c.at) << c.hero << c.memoryMb;
  }
}

TEST(SmallScriptsTest, BackKeyPressesTheButtonOnceAndThePlatformSwitchHidesItsObject) {
  TestWorld t;
  // Escape goes down at frame 1 and up at frame 2. The five steps run well past the release, so a
  // repeated click would be counted.
  testing_support::InstallScriptedKeys(t.world(), {{engine::Key::Escape, 1, 2}});
  engine::GameObject* close = engine::GameObject::Create("Close");
  int clicks = 0;
  close->AddComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
  close->AddComponent<AndroidBackButton>();
  engine::GameObject* hidden = engine::GameObject::Create("AndroidOnlyHidden");
  hidden->AddComponent<PlatformEnable>()->androidDisable = true;
  engine::GameObject* kept = engine::GameObject::Create("OtherStoresHidden");
  auto* other = kept->AddComponent<PlatformEnable>();
  // The flags for the other platforms must leave the object active, so these expectations hold
  // where the script treats the platform as Android.
  other->iosDisable = other->amazonDisable = other->samsungDisable = true;
  t.Step(5);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_TRUE(kept->activeSelf());
}

}  // namespace
