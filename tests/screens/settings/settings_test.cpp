#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio/audio_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "screens/menu_game.h"

namespace {

using GC = GameConstants;
using screens_testing::MenuGame;

// A returning player on the main menu, reached from the garage as the game leads there.
void OnMainMenu(MenuGame& game) {
  GC::selectedHero = "Mark";
  game.Boot();
  game.CloseDailyLogin();
  ASSERT_TRUE(game.Click("BackButton"));
  game.t.StepSeconds(1.5);  // the menu's buttons have popped in
  ASSERT_TRUE(game.Loaded("MainMenu"));
}

// Settings open over the menu; each switch turns its volume to 1 unless it is exactly 1, saves it
// at once, shows the slash at 0.05 or less; closing leaves the menu as it was.
TEST(SettingsScreen, SwitchesToggleAndSaveTheVolumesAndCloseBackToTheMenu) {
  struct Case {
    const char* button;
    const SavedFloat* volume;
    const char* key;
    float before, after;
    bool slashShown;
  };
  const Case cases[] = {
      {"SoundButton", &GC::SFXVolume, "SFXVolume", 1.0f, 0.0f, true},
      {"SoundButton", &GC::SFXVolume, "SFXVolume", 0.5f, 1.0f, false},
      {"MusicButton", &GC::MusicVolume, "MusicVolume", 0.0f, 1.0f, false},
      {"MusicButton", &GC::MusicVolume, "MusicVolume", 1.0f, 0.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.before));
    MenuGame game;
    OnMainMenu(game);
    *c.volume = c.before;
    ASSERT_TRUE(game.Click("SettingsButton"));
    game.t.StepSeconds(0.5);
    ASSERT_TRUE(game.Loaded("Settings"));
    EXPECT_TRUE(game.Loaded("MainMenu")) << "settings lie over the menu";
    ASSERT_TRUE(game.Click(c.button));
    EXPECT_FLOAT_EQ(game.t.store().GetFloat(c.key, -1), c.after) << "saved at once";
    engine::GameObject* button = game.Find(c.button);
    EXPECT_EQ(button->transform().Find("Off")->gameObject().activeSelf(), c.slashShown);
    ASSERT_TRUE(game.Click("CloseButton"));
    game.t.Step(2);
    EXPECT_FALSE(game.Loaded("Settings"));
    EXPECT_TRUE(game.Loaded("MainMenu"));
    EXPECT_TRUE(game.Shown("MenuGroup"));
  }
}

// Without an audio manager the switches change nothing.
TEST(SettingsScreen, WithoutAnAudioManagerTheVolumesStay) {
  MenuGame game;
  OnMainMenu(game);
  ASSERT_TRUE(AudioManager::instance);
  engine::Destroy(&AudioManager::instance->gameObject());
  game.t.Step();
  ASSERT_TRUE(game.Click("SettingsButton"));
  game.t.StepSeconds(0.5);
  ASSERT_TRUE(game.Click("SoundButton"));
  ASSERT_TRUE(game.Click("MusicButton"));
  EXPECT_FLOAT_EQ(GC::SFXVolume.Get(), 1.0f);
  EXPECT_FLOAT_EQ(GC::MusicVolume.Get(), 1.0f);
}

// Rating opens the store page, the like button the social page, sharing hands the text over; a
// second later rating shows its note.
TEST(SettingsScreen, LinksOpenThroughTheSystemAndShareHandsOverTheText) {
  MenuGame game;
  OnMainMenu(game);
  ASSERT_TRUE(game.Click("SettingsButton"));
  game.t.StepSeconds(0.5);
  for (const char* button : {"RateButton", "LikeButton", "SettingsShareButton"})
    ASSERT_TRUE(game.Click(button)) << button;
  game.t.Step();
  EXPECT_EQ(game.os->opened,
            (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.brawler",
                                      "https://example.com/brawler"}))
      << "the store page as the desktop opens it";
  EXPECT_EQ(game.os->shared,
            std::vector<std::string>{
                "Check out this Brawlmoor game! You'll love it! - https://example.com/brawler/get"});
  game.t.StepSeconds(1.1);
  EXPECT_TRUE(game.Shown("RateNote"));
  EXPECT_FALSE(game.Shown("SettingsPanel"));
}

}  // namespace
