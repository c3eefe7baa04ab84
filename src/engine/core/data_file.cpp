/*
 * Reads data from JSON text or a file in two stages: parse into a DataValue, then pass a
 * DataReader over its root to the caller's read function. Both entry points end in ReadDataValue,
 * and errors are appended to the caller's list, never cleared.
 */
#include "engine/core/data_file.h"

#include "engine/core/log.h"

namespace engine {

void LogDataErrors(std::span<const std::string> errors) {
  for (const std::string& error : errors) Log::Error(error);
}

bool ReadDataValue(const DataValue& root, const std::string& name,
                   const std::function<bool(DataReader&)>& read, std::vector<std::string>& errors) {
  std::size_t before = errors.size();
  DataReader reader(root, name, errors);
  if (!reader.valid()) return false;
  bool ok = read(reader);
  // Finish stands before ok so that it runs even after read failed, and unknown keys are reported
  // in the same pass.
  ok = reader.Finish() && ok;
  // A loader may reject a file without saying why; the caller still needs a line to show.
  if (!ok && errors.size() == before) errors.push_back(name + ": rejected by its loader");
  return ok;
}

bool ReadDataText(std::string_view text, const std::string& name,
                  const std::function<bool(DataReader&)>& read, std::vector<std::string>& errors) {
  DataValue::ParseResult parsed = DataValue::Parse(text);
  if (!parsed.ok()) {
    errors.push_back(name + ": " + parsed.error);
    return false;
  }
  return ReadDataValue(*parsed.value, name, read, errors);
}

bool ReadDataFile(const std::filesystem::path& path, const std::function<bool(DataReader&)>& read,
                  std::vector<std::string>& errors) {
  DataValue::ParseResult loaded = DataValue::LoadFile(path);
  if (!loaded.ok()) {
    // Passed on as it is, whereas ReadDataText puts the name in front.
    errors.push_back(loaded.error);
    return false;
  }
  return ReadDataValue(*loaded.value, path.generic_string(), read, errors);
}

}  // namespace engine
