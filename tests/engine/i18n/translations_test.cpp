/*
 * Checks how translation tables are loaded, chosen and searched, and what is reported when a file
 * or a term is bad. Tables arrive by three routes: AddTable takes one from memory, LoadFolder
 * reads a whole folder at once, and OpenFolder reads a language when it is first asked for.
 * Lookups then go to the current language, next to English, and last return the term itself. Where
 * problems are expected in the log, a TestWorld is created before the Translations, and its log is
 * searched afterwards. Expected messages hold the file path and the field, so rewording an error
 * in the loader means changing the texts here too.
 */
#include "engine/i18n/translations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/data_file.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

using engine::Translations;
using testing_support::TestWorld;

namespace {

// Reads the data folder the build passes in BRAWLER_DATA_DIR, so it checks the translation files
// themselves as well as the loader. The macro must be a string literal, because it is joined to
// "/i18n" by literal concatenation.
TEST(Translations, LoadTheSixteenLanguagesWithEveryTerm) {
  TestWorld t;
  Translations tr;
  ASSERT_TRUE(tr.LoadFolder(BRAWLER_DATA_DIR "/i18n"));
  // The list is compared without regard to order but must match exactly: a language file added to
  // the folder fails here until its name is added too.
  EXPECT_THAT(tr.languages(), testing::UnorderedElementsAre(
                                  "English", "French", "Portuguese", "German", "Spanish", "Indonesian",
                                  "Italian", "Russian", "Japanese", "Arabic", "Chinese Traditional",
                                  "Chinese", "Korean", "Turkish", "Thai", "Polish"));
  EXPECT_EQ(tr.currentLanguage(), "English") << "English until another is chosen";
  struct Case {
    const char* language;
    const char* code;
    const char* play;
  } cases[] = {{"English", "en", "Play"},
               {"Russian", "ru", "Играть"},
               {"Chinese Traditional", "zh-TW", "開始"},
               {"Arabic", "ar", "العب"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(tr.SetLanguage(c.language));
    EXPECT_EQ(tr.currentLanguageCode(), c.code);
    EXPECT_EQ(tr.Get("menu/play"), c.play);
  }
  // Gaps in a language and failed lookups are reported through the log, so an empty log shows that
  // neither the load nor the lookups above met one.
  EXPECT_TRUE(t.log().lines().empty());
}

TEST(Translations, TellListenersOfChangesAndKeepTheLanguageOnAnUnknownName) {
  TestWorld t;
  Translations tr;
  tr.AddTable({"English", "en", {{"menu/play", "Play"}}, ""});
  tr.AddTable({"Polish", "pl", {{"menu/play", "Graj"}}, ""});
  int changes = 0;
  // The listener is added after both tables, so the count comes from SetLanguage alone: one for
  // Polish and none for the refused Klingon.
  tr.languageChanged.Subscribe([&] { ++changes; });
  EXPECT_TRUE(tr.SetLanguage("Polish"));
  EXPECT_FALSE(tr.SetLanguage("Klingon"));
  EXPECT_EQ(tr.currentLanguage(), "Polish");
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(tr.HasLanguage("English"));
  EXPECT_FALSE(tr.HasLanguage("Klingon"));
}

// The log entry is remembered per language and term. Two lookups in English give one line and the
// lookup in French gives another, hence a count of 2 for three calls.
TEST(Translations, ReturnAMissingTermItselfAndLogItOncePerLanguage) {
  TestWorld t;
  Translations tr;
  tr.AddTable({"English", "en", {}, ""});
  tr.AddTable({"French", "fr", {}, ""});
  EXPECT_EQ(tr.Get("names/Mark"), "names/Mark");
  EXPECT_EQ(tr.Get("names/Mark"), "names/Mark");
  tr.SetLanguage("French");
  tr.Get("names/Mark");
  EXPECT_EQ(t.log().Count("'names/Mark'"), 2);
}

// French has no "menu/play", so the English text is shown, yet the gap is still logged, once for
// the two lookups. "menu/back" shows that a term French does have is not replaced by the English
// one.
TEST(Translations, ShowTheEnglishTextOfATermALanguageLacksAndLogItOnce) {
  TestWorld t;
  Translations tr;
  tr.AddTable({"English", "en", {{"menu/play", "Play"}, {"menu/back", "Back"}}, ""});
  tr.AddTable({"French", "fr", {{"menu/back", "Retour"}}, ""});
  tr.SetLanguage("French");
  EXPECT_EQ(tr.Get("menu/play"), "Play");
  EXPECT_EQ(tr.Get("menu/play"), "Play");
  EXPECT_EQ(tr.Get("menu/back"), "Retour");
  EXPECT_EQ(t.log().Count("'menu/play'"), 1);
}

// The codes are picked to catch careless matching. "fa-IR" carries a region, so comparing the
// whole code with "fa" would miss it, while "arn" merely starts with "ar", so a plain prefix test
// would wrongly turn Mapuche around. For right-to-left languages GetForDisplay puts the mark
// U+200F before the text.
TEST(Translations, MarkTextsOfRightToLeftLanguagesForDisplay) {
  TestWorld t;
  Translations tr;
  struct Case {
    const char* language;
    const char* code;
    bool rightToLeft;
  } cases[] = {{"English", "en", false}, {"Arabic", "ar", true},   {"Persian", "fa-IR", true},
               {"Mapuche", "arn", false}, {"Thai", "th", false}};
  for (const Case& c : cases) tr.AddTable({c.language, c.code, {{"hud/hit", "Hit!"}}, ""});
  for (const Case& c : cases) {
    tr.SetLanguage(c.language);
    EXPECT_EQ(tr.currentIsRightToLeft(), c.rightToLeft) << c.language;
    EXPECT_EQ(tr.GetForDisplay("hud/hit"), c.rightToLeft ? "\u200FHit!" : "Hit!") << c.language;
  }
}

// Writes four bad files and two good ones into one folder. LoadFolder must return false because of
// the bad ones, but still keep the good ones and name each bad file in the log.
TEST(Translations, RejectBadTablesNamingTheFileAndTheField) {
  TestWorld t;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "brawler_i18n_test";
  // The folder name is fixed, so files left by a run that stopped early are removed before new
  // ones are written.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  struct Case {
    const char* file;
    const char* content;
    const char* field;
  } cases[] = {
      {"a_broken.json", "{\"language\": ", "line 1"},
      {"b_unknown.json", R"({"language": "X", "terms": {}, "colour": 1})", R"(unknown key "colour")"},
      {"c_nolanguage.json", R"({"terms": {}})", R"(missing required field "language")"},
      {"d_number.json", R"({"language": "Y", "terms": {"menu/play": 3}})", R"(terms["menu/play"])"},
      {"e_english.json", R"({"language": "English", "terms": {"menu/play": "Play", "menu/back": "Back"}})",
       ""},
      {"f_french.json", R"({"language": "French", "terms": {"menu/play": "Jouer"}})", ""},
  };
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // on disk before LoadFolder reads them.
  for (const Case& c : cases) std::ofstream(dir / c.file) << c.content;
  Translations tr;
  EXPECT_FALSE(tr.LoadFolder(dir.string()));
  for (const Case& c : cases) {
    // An empty field marks a good file, for which no error is expected.
    if (!*c.field) continue;
    EXPECT_TRUE(t.log().Contains((dir / c.file).string() + ": " + c.field)) << c.file;
  }
  // English sets the list of terms the others are measured against: it has "menu/back" and French
  // does not, so the French file is named. The gap does not remove French from the languages.
  EXPECT_TRUE(t.log().Contains((dir / "f_french.json").string() + R"(: terms["menu/back"]: missing)"));
  EXPECT_THAT(tr.languages(), testing::ElementsAre("English", "French")) << "bad files are skipped whole";
  // A folder that does not exist counts as a failure, not as a folder without languages.
  EXPECT_FALSE(tr.LoadFolder((dir / "nowhere").string()));
  std::filesystem::remove_all(dir);
}

// Calls the reader on texts in memory, so no file is opened and the path serves only as the start
// of each message. Every case must give exactly one error, compared in full.
TEST(Translations, RejectDuplicatesEmptyTextsAndBadKeysNamingTheFileAndTheField) {
  struct Case {
    const char* text;
    const char* error;
  };
  const char* file = "data/i18n/Klingon.json";
  const Case cases[] = {
      {R"({"language": "K", "language": "L", "terms": {}})",
       R"(data/i18n/Klingon.json: duplicate key "language")"},
      {R"({"language": "K", "terms": {"menu/play": "a", "menu/play": "b"}})",
       R"(data/i18n/Klingon.json: terms: duplicate key "menu/play")"},
      {R"({"language": "", "terms": {}})", "data/i18n/Klingon.json: language: must not be empty"},
      {R"({"language": "K", "code": " ", "terms": {}})",
       "data/i18n/Klingon.json: code: holds nothing but blanks"},
      {R"({"language": "K", "terms": {"menu/play": ""}})",
       R"(data/i18n/Klingon.json: terms["menu/play"]: must not be empty)"},
      {R"({"language": "K", "terms": {"": "Play"}})", "data/i18n/Klingon.json: terms: a term needs a name"},
      {R"({"language": "K", "terms": {"menu/play": "Pl\u0000ay"}})",
       R"(data/i18n/Klingon.json: terms["menu/play"]: holds the control character U+0000 at byte 2)"},
      {R"({"language": "K", "terms": ["Play"]})",
       "data/i18n/Klingon.json: terms: expected an object, found an array of 1 item"},
      {R"({"language": "K"})", R"(data/i18n/Klingon.json: missing required field "terms")"},
      {"{\"language\": \"K\", \"terms\": {\"menu/play\": \"\xc3\"}}",
       "data/i18n/Klingon.json: line 1, column 44: syntax error while parsing value - invalid string: "
       "ill-formed UTF-8 byte"},
  };
  for (const Case& c : cases) {
    auto loaded = engine::LoadDataText<Translations::Table>(c.text, file, &Translations::ReadTable);
    EXPECT_FALSE(loaded.ok()) << c.text;
    EXPECT_EQ(loaded.errors, std::vector<std::string>{c.error}) << c.text;
  }
  auto good = engine::LoadDataText<Translations::Table>(
      R"({"language": "K", "code": "tlh", "terms": {"menu/play": "Game\nOver"}})", file,
      &Translations::ReadTable);
  // The message is built only if the check fails, so front() is not called after a good load. The
  // check also has to stop the test, since the next line reads through the value.
  ASSERT_TRUE(good.ok()) << good.errors.front();
  EXPECT_EQ(good.value->terms.at("menu/play"), "Game\nOver") << "a line break is text";
}

// Files are joined by the language they state, not by their name: Repeat.json counts as English
// too. The file in the top folder is taken before those in the sub-folder, which is why its
// "menu/play" is the one that stays.
TEST(Translations, FilesOfOneLanguageInSubFoldersJoinButMayNotRepeatATerm) {
  TestWorld t;
  const testing_support::TempFolder dir;
  std::filesystem::create_directories(dir.path() / "hud");
  std::ofstream(dir.path() / "English.json") << R"({"language": "English", "code": "en", "terms": {"menu/play": "Play"}})";
  // Leaves out the code on purpose: joining a file without one must not wipe the "en" given by the
  // first.
  std::ofstream(dir.path() / "hud" / "English.json") << R"({"language": "English", "terms": {"hud/hit": "Hit!"}})";
  // Holds one repeated and one new term, so that the lookup of "hud/new" can tell a file skipped
  // whole from one skipped only in part.
  std::ofstream(dir.path() / "hud" / "Repeat.json")
      << R"({"language": "English", "terms": {"menu/play": "Go", "hud/new": "New"}})";
  Translations tr;
  EXPECT_FALSE(tr.LoadFolder(dir.path().string()));
  EXPECT_TRUE(t.log().Contains((dir.path() / "hud" / "Repeat.json").string() +
                               R"(: terms: "menu/play" is already given for "English" by )"));
  EXPECT_EQ(tr.Get("menu/play"), "Play") << "the first file stays";
  EXPECT_EQ(tr.Get("hud/hit"), "Hit!") << "a sub-folder's terms join the language";
  EXPECT_EQ(tr.Get("hud/new"), "hud/new") << "a repeating file is skipped whole";
  EXPECT_EQ(tr.currentLanguageCode(), "en");
}

TEST(Translations, AnOpenFolderReadsALanguageTheFirstTimeItIsAskedFor) {
  TestWorld t;
  const testing_support::TempFolder dir;
  std::filesystem::create_directories(dir.path() / "hud");
  // Opening the stream again empties the file first, so the same helper also replaces the French
  // text later on.
  const auto write = [&](const std::filesystem::path& file, const char* language, const char* terms) {
    std::ofstream(dir.path() / file) << "{\"language\": \"" << language << "\", \"terms\": {" << terms << "}}";
  };
  write("English.json", "English", R"("menu/play": "Play")");
  write("hud/English.json", "English", R"("hud/hit": "Hit!")");
  write("French.json", "French", R"("menu/play": "Jouer")");
  write("hud/French.json", "French", R"("hud/hit": "Touché")");
  write("ChineseTraditional.json", "Chinese Traditional", R"("menu/play": "開始", "hud/hit": "命中")");
  // The file name gives no hint of the language inside, so HasLanguage has to read the files still
  // unread before it may answer no.
  write("Other.json", "Klingon", R"("menu/play": "Qapla", "hud/hit": "baH")");
  Translations tr;
  ASSERT_TRUE(tr.OpenFolder(dir.path().string()));
  EXPECT_EQ(tr.Get("hud/hit"), "Hit!") << "English, from both its files, is read at once";
  // Read only now, so the French text on disk at this moment is the one shown.
  write("French.json", "French", R"("menu/play": "Jouons")");
  ASSERT_TRUE(tr.SetLanguage("French"));
  EXPECT_EQ(tr.Get("menu/play"), "Jouons");
  EXPECT_EQ(tr.Get("hud/hit"), "Touché");
  EXPECT_TRUE(tr.HasLanguage("Chinese Traditional")) << "its file spells the name without the space";
  ASSERT_TRUE(tr.SetLanguage("Chinese Traditional"));
  EXPECT_EQ(tr.Get("menu/play"), "開始");
  EXPECT_TRUE(tr.HasLanguage("Klingon")) << "a file under another name is read before a language is called unknown";
  EXPECT_FALSE(tr.HasLanguage("Vulcan"));
  // The order is that in which this test first asked for the languages, not the alphabetical one,
  // which would put Chinese Traditional first. Asking for Vulcan adds nothing.
  EXPECT_THAT(tr.languages(), testing::ElementsAre("English", "French", "Chinese Traditional", "Klingon"));
  EXPECT_TRUE(t.log().lines().empty());
}

// Opening reads English alone, so the gap in French cannot be known yet and the log must not
// mention it. It is reported once SetLanguage reads the French file and compares it with English.
TEST(Translations, AnOpenFolderFindsAMissingTermWhenTheLanguageIsRead) {
  TestWorld t;
  const testing_support::TempFolder dir;
  std::ofstream(dir.path() / "English.json") << R"({"language": "English", "terms": {"menu/play": "Play", "menu/back": "Back"}})";
  std::ofstream(dir.path() / "French.json") << R"({"language": "French", "terms": {"menu/play": "Jouer"}})";
  Translations tr;
  ASSERT_TRUE(tr.OpenFolder(dir.path().string()));
  EXPECT_FALSE(t.log().Contains("missing"));
  ASSERT_TRUE(tr.SetLanguage("French"));
  EXPECT_TRUE(t.log().Contains((dir.path() / "French.json").string() + R"(: terms["menu/back"]: missing)"));
  EXPECT_EQ(tr.Get("menu/back"), "Back") << "shown in English";
  EXPECT_FALSE(tr.OpenFolder((dir.path() / "nowhere").string()));
}

}  // namespace
