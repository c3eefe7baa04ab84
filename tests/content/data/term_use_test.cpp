// Every translated term is asked for by the game, and every term the game asks for is translated.
//
// The game names a term either whole, as a text literal ("pause/title"), or as a literal prefix
// joined at run time to a name found elsewhere ("names/" + a hero's name from data/heroes.json,
// "story/" + a level's line). So a term counts as used when it appears whole among the literals of
// src/ and data/, or when it is such a prefix followed by a literal (also in capitals, as boss bars
// show their names).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/data_file.h"
#include "engine/i18n/translations.h"

namespace {

namespace fs = std::filesystem;
using Texts = std::set<std::string>;

const fs::path kSource = BRAWLER_SOURCE_DIR;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every double-quoted literal of the files under folder whose extension is one of extensions.
Texts LiteralsUnder(const fs::path& folder, const std::vector<std::string>& extensions, const fs::path& skip = {}) {
  static const std::regex kLiteral(R"re("((?:[^"\\\n]|\\.)*)")re");
  Texts literals;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (!skip.empty() && path.string().starts_with(skip.string()))) continue;
    if (std::find(extensions.begin(), extensions.end(), path.extension().string()) == extensions.end()) continue;
    const std::string text = ReadAll(path);
    for (std::sregex_iterator m(text.begin(), text.end(), kLiteral), end; m != end; ++m) literals.insert((*m)[1]);
  }
  return literals;
}

// Every term of the English tables (the loader refuses a term that another language lacks).
Texts EnglishTerms() {
  Texts terms;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSource / "data" / "i18n")) {
    if (entry.path().filename() != "English.json") continue;
    engine::Translations::Table table;
    std::vector<std::string> errors;
    engine::ReadDataFile(
        entry.path(), [&](engine::DataReader& r) { return engine::Translations::ReadTable(r, table); }, errors);
    EXPECT_TRUE(errors.empty()) << entry.path();
    for (const auto& [term, text] : table.terms) terms.insert(term);
  }
  return terms;
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

std::string Area(const std::string& term) { return term.substr(0, term.find('/')); }

std::string Listed(const Texts& texts) {
  std::string list;
  for (const std::string& text : texts) list += "\n  " + text;
  return list;
}

class TermUse : public testing::Test {
 protected:
  const Texts code = LiteralsUnder(kSource / "src", {".cpp", ".h"});
  const Texts data = LiteralsUnder(kSource / "data", {".json"}, kSource / "data" / "i18n");
  const Texts terms = EnglishTerms();

  bool Literal(const std::string& text) const { return code.contains(text) || data.contains(text); }

  bool Used(const std::string& term) const {
    if (Literal(term)) return true;
    for (const std::string& prefix : code) {
      if (prefix.empty() || prefix.back() != '/' || !term.starts_with(prefix)) continue;
      const std::string rest = term.substr(prefix.size());
      for (const std::string& name : code) {
        if (Upper(name) == rest) return true;
      }
      for (const std::string& name : data) {
        if (name == rest || Upper(name) == rest) return true;
      }
    }
    return false;
  }
};

TEST_F(TermUse, EveryTranslatedTermIsAskedForSomewhere) {
  ASSERT_FALSE(terms.empty());
  Texts unused;
  for (const std::string& term : terms) {
    if (!Used(term)) unused.insert(term);
  }
  EXPECT_TRUE(unused.empty()) << "terms nothing in src/ or data/ asks for:" << Listed(unused);
}

// A literal in a term's shape ("area/name") whose area is one the tables translate is a term the
// code shows; it must be translated, or a player sees the bare term.
TEST_F(TermUse, EveryTermTheCodeNamesIsTranslated) {
  static const std::regex kTermShape("[A-Za-z]+/[A-Za-z0-9_./]*[A-Za-z0-9_]");
  Texts areas;
  for (const std::string& term : terms) {
    if (term.find('/') != std::string::npos) areas.insert(Area(term));
  }
  Texts missing;
  for (const std::string& text : code) {
    if (std::regex_match(text, kTermShape) && areas.contains(Area(text)) && !terms.contains(text)) missing.insert(text);
  }
  EXPECT_TRUE(missing.empty()) << "terms the code names that no table translates:" << Listed(missing);
}

}  // namespace
