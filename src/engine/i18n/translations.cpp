/*
 * Keeps one table of terms per language and looks terms up in the current one. LoadFolder reads
 * every file at once, while OpenFolder files the paths in unread_ and ReadUnread takes them out as
 * languages are asked for. Both end in LoadFile, which checks a file before MergeTable adds it to
 * tables_. Lookups go through CurrentTable and never read files, so a language has to be brought
 * in by HasLanguage, SetLanguage or languages() first.
 */
#include "engine/i18n/translations.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/data_file.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

using TermMap = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kRightToLeftCodes[] = {"ar", "he", "fa", "ur"};
// U+200F RIGHT-TO-LEFT MARK in UTF-8.
const std::string kRightToLeftMark = "\xE2\x80\x8F";

// The table files of a folder and of its sub-folders, in path order; false when there is no folder.
bool TableFiles(const std::string& folder, std::vector<std::string>& files) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    Log::Error(Str(folder, ": not a readable folder"));
    return false;
  }
  const auto collect = [&](const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
      if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path().string());
  };
  collect(folder);
  // Goes one level down only: tables in a folder inside a sub-folder are not found.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_directory(ec)) collect(entry.path());
  // Directory order is unspecified; sorting fixes which table is loaded first, and CurrentTable
  // can fall back on that one.
  std::sort(files.begin(), files.end());
  return true;
}

// The name a language's table files have: its name without spaces.
std::string FileNameOf(std::string_view language) {
  std::string name(language);
  std::erase(name, ' ');
  return name;
}

bool ReadTerms(DataReader& r, TermMap& terms) {
  for (std::string_view term : r.Keys()) {
    // An empty name is caught as well, since the search returns npos for it. The loop goes on, so
    // one read reports every bad term.
    if (term.find_first_not_of(" \t\n") == std::string_view::npos) r.Error("", "a term needs a name");
    std::string text;
    if (r.Text(term, text)) terms.emplace(term, std::move(text));
  }
  return r.Finish();
}

}  // namespace

bool Translations::ReadTable(DataReader& reader, Table& table) {
  reader.Text("language", table.language);
  reader.Text("code", table.code, Presence::Optional);
  reader.Object("terms", table.terms, ReadTerms, Presence::Required);
  return reader.Finish();
}

Translations* Translations::Current() {
  World* world = World::CurrentOrNull();
  return world ? world->Service<Translations>() : nullptr;
}

bool Translations::LoadFolder(const std::string& folder) {
  std::vector<std::string> files;
  if (!TableFiles(folder, files)) return false;
  bool ok = true;
  // LoadFile stands on the left so that it still runs after an earlier file has failed.
  for (const auto& file : files) ok = LoadFile(file) && ok;
  return CheckTermsComplete() && ok;
}

bool Translations::OpenFolder(const std::string& folder) {
  std::vector<std::string> files;
  if (!TableFiles(folder, files)) return false;
  // Files of the same name in different sub-folders share one entry, so a language split over
  // several files is read together.
  for (const auto& file : files) unread_[std::filesystem::path(file).stem().string()].push_back(file);
  // Without English tables there is no known first language: everything is read at once.
  return ReadUnread(unread_.contains("English") ? "English" : "");
}

bool Translations::ReadUnread(std::string_view fileName) {
  std::vector<std::string> files;
  for (auto it = unread_.begin(); it != unread_.end();) {
    if (!fileName.empty() && it->first != fileName) {
      ++it;
      continue;
    }
    files.insert(files.end(), it->second.begin(), it->second.end());
    // Removed before loading, so a file that fails is not tried again on the next request.
    it = unread_.erase(it);
  }
  if (files.empty()) return true;
  // The map yields paths by file name: b/English.json would come before a/German.json without this
  // sort.
  std::sort(files.begin(), files.end());
  bool ok = true;
  for (const auto& file : files) ok = LoadFile(file) && ok;
  // Compares only the tables read so far; a gap against an unread language shows up once that one
  // is read.
  return CheckTermsComplete() && ok;
}

bool Translations::LoadFile(const std::string& path) {
  Table table;
  std::vector<std::string> errors;
  const bool read = ReadDataFile(
      path,
      [&](DataReader& r) {
        const bool ok = ReadTable(r, table);
        // Clashes are looked for inside the read so that they are reported like any other error of
        // the file and reject it before tables_ changes.
        for (const auto& t : tables_) {
          if (!ok || t.language != table.language) continue;
          for (const auto& [term, text] : table.terms)
            if (t.terms.contains(term))
              r.Error("terms", Str("\"", term, "\" is already given for \"", table.language, "\" by ", t.source));
        }
        return r.Finish();
      },
      errors);
  LogDataErrors(errors);
  if (!read) return false;
  table.source = path;
  MergeTable(std::move(table));
  return true;
}

void Translations::MergeTable(Table table) {
  for (auto& t : tables_)
    if (t.language == table.language) {
      // merge keeps the existing text where both have a term, though LoadFile has already refused
      // such files. The first code that is not empty also stays.
      t.terms.merge(table.terms);
      if (t.code.empty()) t.code = table.code;
      return;
    }
  tables_.push_back(std::move(table));
}

// Unlike MergeTable, this drops all terms the language had, including those from files. The
// replacement keeps the language's place in the order, and languageChanged does not fire.
void Translations::AddTable(Table table) {
  for (auto& t : tables_)
    if (t.language == table.language) {
      t = std::move(table);
      return;
    }
  tables_.push_back(std::move(table));
}

bool Translations::CheckTermsComplete() const {
  // No language is the reference: if English has a and b and German has b and c, English is
  // reported for c and German for a.
  std::set<std::string, std::less<>> all;
  for (const auto& t : tables_)
    for (const auto& [term, text] : t.terms) all.insert(term);
  bool ok = true;
  for (const auto& t : tables_)
    for (const auto& term : all)
      if (!t.terms.contains(term)) {
        Log::Error(Str(t.source.empty() ? t.language : t.source, ": ", DataReader::EntryPath("terms", term),
                       ": missing, while another language has it"));
        ok = false;
      }
  return ok;
}

bool Translations::Loaded(std::string_view language) const {
  return std::any_of(tables_.begin(), tables_.end(), [&](const Table& t) { return t.language == language; });
}

bool Translations::HasLanguage(std::string_view language) {
  if (!Loaded(language)) ReadUnread(FileNameOf(language));
  // Covers a file not named after its language, such as de.json holding "German": the first try
  // finds no such name, so everything is read.
  if (!Loaded(language)) ReadUnread("");
  return Loaded(language);
}

std::vector<std::string> Translations::languages() {
  ReadUnread("");
  std::vector<std::string> names;
  for (const auto& t : tables_) names.push_back(t.language);
  return names;
}

bool Translations::SetLanguage(std::string_view language) {
  if (!HasLanguage(language)) {
    Log::Warning(Str("translations: no language '", language, "'"));
    return false;
  }
  // Set before the event so that listeners already read the new language. The event fires even if
  // the language was current before.
  chosen_ = std::string(language);
  languageChanged.Invoke();
  return true;
}

// The pointer leads into tables_, so it must not be kept across a call that may add a table.
const Translations::Table* Translations::CurrentTable() const {
  const Table* english = nullptr;
  for (const auto& t : tables_) {
    if (!chosen_.empty() && t.language == chosen_) return &t;
    if (t.language == "English") english = &t;
  }
  if (english) return english;
  return tables_.empty() ? nullptr : &tables_.front();
}

std::string Translations::currentLanguage() const {
  const Table* t = CurrentTable();
  return t ? t->language : std::string();
}

std::string Translations::currentLanguageCode() const {
  const Table* t = CurrentTable();
  return t ? t->code : std::string();
}

bool Translations::TryGet(std::string_view term, std::string& text) const {
  const Table* t = CurrentTable();
  if (!t) return false;
  auto it = t->terms.find(term);
  // Leaves text untouched and does not fall back to English; Get does that.
  if (it == t->terms.end()) return false;
  text = it->second;
  return true;
}

std::string Translations::Get(std::string_view term) const {
  std::string text;
  if (TryGet(term, text)) return text;
  const std::string* english = nullptr;
  for (const auto& t : tables_)
    if (auto it = t.terms.find(term); t.language == "English" && it != t.terms.end()) english = &it->second;
  // The line break keeps language and term apart, so different pairs do not run together into one
  // key. Keys are never cleared, so switching back to a language does not repeat its warnings.
  std::string key = currentLanguage() + "\n" + std::string(term);
  if (reportedMissing_.insert(key).second)
    Log::Warning(Str("translations: no term '", term, "' in '", currentLanguage(), "'",
                     english ? ", showing its English text" : ", showing the term"));
  return english ? *english : std::string(term);
}

bool Translations::currentIsRightToLeft() const {
  const std::string code = currentLanguageCode();
  return std::any_of(std::begin(kRightToLeftCodes), std::end(kRightToLeftCodes), [&](std::string_view rtl) {
    // Accepts the bare code or one followed by a hyphen: "ar" and "ar-EG" match, "arn" does not.
    // An empty code counts as left to right.
    return code == rtl || (code.starts_with(rtl) && code.size() > rtl.size() && code[rtl.size()] == '-');
  });
}

std::string Translations::GetForDisplay(std::string_view term) const {
  std::string text = Get(term);
  // Goes by the current language, not the text, so an English fallback shown in Arabic gets the
  // mark too.
  return currentIsRightToLeft() ? kRightToLeftMark + text : text;
}

}  // namespace engine
