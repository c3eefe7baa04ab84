#include "engine/i18n/translations.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

using nlohmann::json;

bool Fail(const std::string& path, std::string_view field, std::string_view message) {
  Log::Error(Str("translations: ", path, ": ", field, ": ", message));
  return false;
}

bool ReadTable(const std::string& path, const json& doc, Translations::Table& table) {
  if (!doc.is_object()) return Fail(path, "(top)", "expected an object");
  for (const auto& [key, value] : doc.items())
    if (key != "language" && key != "code" && key != "terms") return Fail(path, key, "unknown key");
  if (!doc.contains("language") || !doc["language"].is_string() || doc["language"].get<std::string>().empty())
    return Fail(path, "language", "expected a non-empty text");
  if (doc.contains("code") && !doc["code"].is_string()) return Fail(path, "code", "expected a text");
  if (!doc.contains("terms") || !doc["terms"].is_object()) return Fail(path, "terms", "expected an object");
  table.language = doc["language"].get<std::string>();
  table.code = doc.value("code", "");
  for (const auto& [term, text] : doc["terms"].items()) {
    if (!text.is_string()) return Fail(path, "terms." + term, "expected a text");
    table.terms.emplace(term, text.get<std::string>());
  }
  table.source = path;
  return true;
}

}  // namespace

Translations* Translations::Current() {
  World* world = World::CurrentOrNull();
  return world ? world->Service<Translations>() : nullptr;
}

bool Translations::LoadFolder(const std::string& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return Fail(folder, "(folder)", "not a readable folder");
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  bool ok = true;
  for (const auto& file : files) ok = LoadFile(file) && ok;
  return CheckTermsComplete() && ok;
}

bool Translations::LoadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return Fail(path, "(file)", "cannot be opened");
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded()) return Fail(path, "(file)", "not valid JSON");
  Table table;
  if (!ReadTable(path, doc, table)) return false;
  for (const auto& t : tables_)
    if (t.language == table.language && t.source != path)
      return Fail(path, "language", "'" + table.language + "' is already loaded from " + t.source);
  AddTable(std::move(table));
  return true;
}

void Translations::AddTable(Table table) {
  for (auto& t : tables_)
    if (t.language == table.language) {
      t = std::move(table);
      return;
    }
  tables_.push_back(std::move(table));
}

bool Translations::CheckTermsComplete() const {
  std::set<std::string, std::less<>> all;
  for (const auto& t : tables_)
    for (const auto& [term, text] : t.terms) all.insert(term);
  bool ok = true;
  for (const auto& t : tables_)
    for (const auto& term : all)
      if (!t.terms.contains(term))
        ok = Fail(t.source.empty() ? t.language : t.source, "terms." + term, "missing");
  return ok;
}

bool Translations::HasLanguage(std::string_view language) const {
  return std::any_of(tables_.begin(), tables_.end(), [&](const Table& t) { return t.language == language; });
}

std::vector<std::string> Translations::languages() const {
  std::vector<std::string> names;
  for (const auto& t : tables_) names.push_back(t.language);
  return names;
}

bool Translations::SetLanguage(std::string_view language) {
  if (!HasLanguage(language)) {
    Log::Warning(Str("translations: no language '", language, "'"));
    return false;
  }
  chosen_ = std::string(language);
  languageChanged.Invoke();
  return true;
}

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
  if (it == t->terms.end()) return false;
  text = it->second;
  return true;
}

std::string Translations::Get(std::string_view term) const {
  std::string text;
  if (TryGet(term, text)) return text;
  std::string key = currentLanguage() + "\n" + std::string(term);
  if (reportedMissing_.insert(key).second)
    Log::Warning(Str("translations: no term '", term, "' in '", currentLanguage(), "'"));
  return std::string(term);
}

}  // namespace engine
