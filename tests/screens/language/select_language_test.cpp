/*
 * Starts the game up to its main menu, opens the language screen with the menu's button and checks
 * how a choice spreads. A choice has to agree in four places: the stored value, the translations'
 * current language, the one disabled button and the visible texts. Launch must come before
 * OpenScreen, because it builds the world and the translations that the rest relies on. The screen
 * pointer is renewed at each opening.
 */
#include "screens/language/select_language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "content/content.h"
#include "core/scripted_keys.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/i18n/translations.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace {

using engine::SceneManager;

// The game from start-up to its main menu, with the translations loaded as at launch, and the
// language screen opened from the main menu's language button.
class LanguageScreenTest : public ::testing::Test {
 protected:
  // Starts the game in a fresh world; a saved language, when given, is in the store before.
  void Launch(const std::string& savedLanguage = "", const std::string& i18nFolder = BRAWLER_DATA_DIR "/i18n") {
    // The previous world is gone before the new one is built, so no state carries over between
    // launches. The translations and screen pointers of an earlier launch are stale until they are
    // set again.
    world.reset();
    world.emplace();
    testing_support::TestWorld& t = *world;
    // Stored before the boot scene loads, since the saved language is applied during start-up.
    if (!savedLanguage.empty()) world->store().SetString("Language", savedLanguage);
    translations = &t.world().SetService(std::make_unique<engine::Translations>());
    translations->OpenFolder(i18nFolder);
    ASSERT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
    ASSERT_TRUE(SceneManager::LoadScene(content::kBootScene));
    t.StepSeconds(6);
    ASSERT_TRUE(SceneManager::GetSceneByName("MainMenu").valid());
  }
  // Returns void because gtest's ASSERT macros can only leave a function without a return value.
  void OpenScreen() {
    testing_support::TestWorld& t = *world;
    engine::GameObject* button = engine::GameObject::Find("LanguageButton");
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::Button>()->Press();
    // The press opens another scene; the search for the screen comes after two frames for it to
    // load.
    t.Step(2);
    screen = t.world().FindObjectOfType<SelectLanguage>();
    ASSERT_NE(screen, nullptr);
  }
  // The indices of the buttons that cannot be pressed.
  std::vector<int> DisabledButtons() const {
    std::vector<int> disabled;
    // The button of the language in use is the disabled one, so the tests expect a list with a
    // single index.
    for (int i = 0; i < kLanguageCount; ++i)
      if (!screen->allButtons[static_cast<size_t>(i)]->interactable()) disabled.push_back(i);
    return disabled;
  }
  std::string Title() const {
    return screen->transform().Find("Panel")->Find("Title")->gameObject().GetComponent<engine::UiText>()->text();
  }

  std::optional<testing_support::TestWorld> world;
  engine::Translations* translations = nullptr;
  SelectLanguage* screen = nullptr;
};

// The store and the translations spell this language differently: \"ChineseTraditional\" without a
// space in the store, \"Chinese Traditional\" with one in the tables. Both forms are checked, as
// mixing them up would break the next launch.
TEST_F(LanguageScreenTest, ChoosingTraditionalChineseAppliesItAtOnceSavesItAndMarksItsButton) {
  Launch();
  OpenScreen();
  EXPECT_EQ(Title(), "Choose your language");
  screen->allButtons[10]->Press();
  EXPECT_EQ(world->store().GetString("Language"), "ChineseTraditional");
  EXPECT_EQ(translations->currentLanguage(), "Chinese Traditional");
  EXPECT_EQ(DisabledButtons(), std::vector<int>{10});
  EXPECT_EQ(Title(), "選擇語言") << "the open screen's texts follow at once";
  EXPECT_EQ(engine::GameObject::Find("LanguageButton")->GetComponentInChildren<engine::UiText>()->text(), "語言")
      << "and so do the menu's under it";
  screen->Exit();
  world->Step(2);
  // Opens the screen anew, so the mark must come from the current language and not from the
  // earlier press.
  OpenScreen();
  EXPECT_EQ(DisabledButtons(), std::vector<int>{10}) << "marked again when the screen is opened again";
  screen->allButtons[9]->Press();
  EXPECT_EQ(Title(), "\u200Fاختر لغتك") << "marked to read right to left";
  EXPECT_EQ(world->store().GetString("Language"), "Arabic");
}

TEST_F(LanguageScreenTest, TheSavedLanguageIsAppliedAtLaunchAndItsButtonMarked) {
  struct Case {
    const char* saved;
    const char* applied;
    int marked;
  };
  // The saved name, the name applied and the button index can all differ: \"ChineseSimplified\"
  // applies \"Chinese\" and marks button 11. An unknown name such as \"Latin\" shows English and
  // marks button 0, but stays in the store.
  const Case cases[] = {
      {"", "English", 0},  // never chosen
      {"Thai", "Thai", 14},
      {"ChineseTraditional", "Chinese Traditional", 10},
      {"ChineseSimplified", "Chinese", 11},
      {"Latin", "English", 0},  // none of the game's: the language shown is the one marked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    Launch(c.saved);
    OpenScreen();
    // Without a saved value the lookup returns its default, \"English\"; the check on the first
    // character tells that case apart.
    EXPECT_EQ(world->store().GetString("Language", "English"), *c.saved ? c.saved : "English")
        << "the saved value is kept as it is";
    EXPECT_EQ(translations->currentLanguage(), c.applied);
    EXPECT_EQ(DisabledButtons(), std::vector<int>{c.marked});
  }
}

TEST_F(LanguageScreenTest, ALanguageTheTranslationsLackChangesNothing) {
  const testing_support::TempFolder folder;
  // Works on a copy, so the game's own translations keep their Polish file.
  std::filesystem::copy(BRAWLER_DATA_DIR "/i18n", folder.path(), std::filesystem::copy_options::recursive);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
    if (entry.path().filename() == "Polish.json") std::filesystem::remove(entry.path());
  Launch("German", folder.path().string());
  OpenScreen();
  // Button 15 stands for the language just removed. Pressing it must leave the store, the current
  // language and the marked button 3 all on German.
  screen->allButtons[15]->Press();
  EXPECT_EQ(world->store().GetString("Language"), "German");
  EXPECT_EQ(translations->currentLanguage(), "German");
  EXPECT_EQ(DisabledButtons(), std::vector<int>{3});
}

TEST_F(LanguageScreenTest, TheKeyboardMovesTheFocusChoosesAndCloses) {
  Launch();
  OpenScreen();
  const int64_t now = 0;
  // Each key is released before the next goes down, so they count as four separate presses. From
  // English at 0 the focus goes to 1, 2 and then 6, which fits rows of four, and Enter chooses the
  // language there.
  testing_support::InstallScriptedKeys(world->world(), {{engine::Key::Right, now + 1, now + 2},
                                                   {engine::Key::Right, now + 3, now + 4},
                                                   {engine::Key::Down, now + 5, now + 6},
                                                   {engine::Key::Enter, now + 7, now + 8}});
  world->Step(10);
  EXPECT_EQ(screen->focused(), 6);
  EXPECT_EQ(translations->currentLanguage(), "Italian");
  EXPECT_EQ(world->store().GetString("Language"), "Italian");
  // Replaces the first script, so only Escape is pressed in the frames that follow.
  testing_support::InstallScriptedKeys(world->world(), {{engine::Key::Escape, 1, 2}});
  world->Step(4);
  EXPECT_FALSE(SceneManager::GetSceneByName("Language").valid());
  EXPECT_TRUE(SceneManager::GetSceneByName("MainMenu").valid()) << "the menu under it stays";
}

}  // namespace
