#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_reader.h"
#include "engine/core/data_value.h"

namespace engine {

// A definition read from a data file, or every problem that kept it from being read.
template <class T>
struct LoadResult {
  std::optional<T> value;
  std::vector<std::string> errors;

  bool ok() const { return value.has_value(); }
  // Sends every error to the log, one line each.
  void LogErrors() const;
};

// Sends every error to the log with Log::Error, one line each.
void LogDataErrors(std::span<const std::string> errors);

// Runs read over the root object of root, named name in messages, then reports unread keys.
// True when read returned true and no problem was found.
bool ReadDataValue(const DataValue& root, const std::string& name,
                   const std::function<bool(DataReader&)>& read, std::vector<std::string>& errors);
// Parses text and reads it as ReadDataValue does.
bool ReadDataText(std::string_view text, const std::string& name,
                  const std::function<bool(DataReader&)>& read, std::vector<std::string>& errors);
// Loads the file at path and reads it as ReadDataValue does; messages name the path as given.
bool ReadDataFile(const std::filesystem::path& path, const std::function<bool(DataReader&)>& read,
                  std::vector<std::string>& errors);

// Loads a T from the file at path, starting from T's defaults: LoadDataFile<HeroList>(path, ReadHeroes).
template <class T, DataReadFunction<T> F>
LoadResult<T> LoadDataFile(const std::filesystem::path& path, F&& read) {
  LoadResult<T> result;
  T value{};
  auto fill = [&](DataReader& reader) { return std::invoke(read, reader, value); };
  if (ReadDataFile(path, fill, result.errors)) result.value = std::move(value);
  return result;
}

// Same, with T taken from the read function: LoadDataFile(path, ReadHeroes).
template <class T>
LoadResult<T> LoadDataFile(const std::filesystem::path& path, bool (*read)(DataReader&, T&)) {
  return LoadDataFile<T, bool (*)(DataReader&, T&)>(path, std::move(read));
}

// Loads a T from JSON text held in memory; name stands for the file in messages.
template <class T, DataReadFunction<T> F>
LoadResult<T> LoadDataText(std::string_view text, const std::string& name, F&& read) {
  LoadResult<T> result;
  T value{};
  auto fill = [&](DataReader& reader) { return std::invoke(read, reader, value); };
  if (ReadDataText(text, name, fill, result.errors)) result.value = std::move(value);
  return result;
}

template <class T>
LoadResult<T> LoadDataText(std::string_view text, const std::string& name, bool (*read)(DataReader&, T&)) {
  return LoadDataText<T, bool (*)(DataReader&, T&)>(text, name, std::move(read));
}

template <class T>
void LoadResult<T>::LogErrors() const {
  LogDataErrors(errors);
}

}  // namespace engine
