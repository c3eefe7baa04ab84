#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class DataReader;

// Translation tables for the game's languages, the current language and term lookup.
//
// A table file is JSON: {"language": "Chinese Traditional", "code": "zh-TW", "terms": {"menu/play": "..."}},
// read through the strict data reader. A file with any problem is skipped whole and every problem is
// logged as "file: field path: message"; the other languages still load.
class Translations {
 public:
  // One language's terms.
  struct Table {
    std::string language;
    std::string code;
    std::map<std::string, std::string, std::less<>> terms;
    std::string source;  // file it came from, or empty when built in code
  };

  // The world's service, or nullptr when none is installed.
  static Translations* Current();

  // Reads every *.json table in the folder and in its sub-folders, in path order, then checks that
  // every language defines every term some other language has. Returns false when anything was wrong.
  bool LoadFolder(const std::string& folder);
  // The same tables read as they are needed: English now, any other language the first time it is
  // asked for by SetLanguage, HasLanguage or languages(). A file is taken for the language its name
  // spells without spaces ("ChineseTraditional.json"), and every file is read before a language is
  // called unknown. Returns false when the folder or an English table was wrong.
  bool OpenFolder(const std::string& folder);
  // Reads one table file; its terms join those of its language already loaded. False (and logged,
  // the file skipped whole) when it is unreadable, invalid or gives a term its language already has.
  bool LoadFile(const std::string& path);
  // Fills a table from a table file's root object: language and terms required, every text non-blank.
  static bool ReadTable(DataReader& reader, Table& table);
  // Adds or replaces a language built in code.
  void AddTable(Table table);

  bool HasLanguage(std::string_view language);
  // Language names in the order they were added (after reading every table not read yet).
  std::vector<std::string> languages();
  // Makes a loaded language current and fires languageChanged; an unknown name is logged and ignored.
  bool SetLanguage(std::string_view language);
  // The language chosen last; until one is chosen, English when loaded, else the first loaded.
  std::string currentLanguage() const;
  // The current language's code ("en", "zh-TW"), empty when no language is loaded.
  std::string currentLanguageCode() const;

  // The term's text in the current language. A term the language lacks shows its English text, or
  // the term itself when English lacks it too; each is logged once per language and term.
  std::string Get(std::string_view term) const;
  // Get, ready to draw: in a language written right to left the text starts with a right-to-left
  // mark, so its line reads right to left whatever it starts with (a number, a Latin name).
  std::string GetForDisplay(std::string_view term) const;
  // True when the current language is written right to left (Arabic, Hebrew, Persian, Urdu).
  bool currentIsRightToLeft() const;
  // True and the text when the current language defines the term.
  bool TryGet(std::string_view term, std::string& text) const;

  // Fired after the current language changed.
  Event<> languageChanged;

 private:
  void MergeTable(Table table);
  const Table* CurrentTable() const;
  bool CheckTermsComplete() const;
  bool Loaded(std::string_view language) const;
  // Reads the unread files of one file name (all of them when the name is empty); false on any problem.
  bool ReadUnread(std::string_view fileName);

  std::vector<Table> tables_;
  // Table files an open folder has not read yet, by file name without its extension, each in path order.
  std::map<std::string, std::vector<std::string>, std::less<>> unread_;
  std::string chosen_;
  mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
