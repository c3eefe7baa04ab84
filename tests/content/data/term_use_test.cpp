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
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/data/enemy_names.h"
#include "content/data/enemy_names_loader.h"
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

// Adds every double-quoted text of the source to literals, as written (escapes kept); a quote
// left open at the end of a line ends there.
void AddLiterals(const std::string& source, Texts& literals) {
  for (size_t at = source.find('"'); at != std::string::npos; at = source.find('"', at)) {
    size_t end = at + 1;
    while (end < source.size() && source[end] != '"' && source[end] != '\n') end += source[end] == '\\' ? 2 : 1;
    if (end >= source.size()) break;
    if (source[end] == '"') literals.insert(source.substr(at + 1, end - at - 1));
    at = end + 1;
  }
}

// Whether text has a term's shape: an area of letters, a slash and a name of letters, digits,
// underscores and slashes, not ending in a slash.
bool TermShaped(const std::string& text) {
  const size_t slash = text.find('/');
  if (slash == 0 || slash == std::string::npos || slash + 1 >= text.size() || text.back() == '/') return false;
  auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  auto nameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '/'; };
  return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(slash), letter) &&
         std::all_of(text.begin() + static_cast<std::ptrdiff_t>(slash) + 1, text.end(), nameChar);
}

// Every double-quoted literal of the files under folder whose extension is one of extensions.
Texts LiteralsUnder(const fs::path& folder, const std::vector<std::string>& extensions, const fs::path& skip = {}) {
  Texts literals;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (!skip.empty() && path.string().starts_with(skip.string()))) continue;
    if (std::find(extensions.begin(), extensions.end(), path.extension().string()) == extensions.end()) continue;
    AddLiterals(ReadAll(path), literals);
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
  Texts areas;
  for (const std::string& term : terms) {
    if (term.find('/') != std::string::npos) areas.insert(Area(term));
  }
  Texts missing;
  for (const std::string& text : code) {
    if (TermShaped(text) && areas.contains(Area(text)) && !terms.contains(text)) missing.insert(text);
  }
  EXPECT_TRUE(missing.empty()) << "terms the code names that no table translates:" << Listed(missing);
}

// The enemies' health bars show "names/" + the name each enemy drew from the names file.
TEST_F(TermUse, EveryEnemyNameIsTranslated) {
  auto loaded = engine::LoadDataFile(kSource / "data" / content::kEnemyNamesFile, content::ReadEnemyNames);
  ASSERT_TRUE(loaded.ok()) << loaded.errors.front();
  Texts missing;
  for (const std::string& name : *loaded.value) {
    if (!terms.contains("names/" + name)) missing.insert("names/" + name);
  }
  EXPECT_TRUE(missing.empty()) << "enemy names no table translates:" << Listed(missing);
}

}  // namespace
