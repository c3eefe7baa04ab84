// Loads the input as one translation table file, then asks the loaded table for its terms.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/i18n/translations.h"
#include "fuzz_check.h"
#include "support/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testing_support::TempFolder folder;
  const std::string file = (folder.path() / "Fuzz.json").string();
  // The unnamed stream closes with this statement, so LoadFile finds the complete file.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::LogCapture quiet;
  engine::Translations translations;
  if (!translations.LoadFile(file)) {
    // A table that fails halfway must not leave its language behind in the list.
    Require(translations.languages().empty(), "a file with a problem is skipped whole");
    return 0;
  }
  Require(translations.languages().size() == 1, "a table file holds one language");
  // Taken from the loaded list, so the checks below hold whatever name the table was given.
  const std::string language = translations.languages().front();
  Require(translations.SetLanguage(language), "a loaded language can be chosen");
  Require(translations.currentLanguage() == language, "the chosen language is current");
  std::string text;
  // The input decides whether this term exists, so only the missing case has an answer known
  // beforehand: the key itself.
  if (!translations.TryGet("menu/play", text))
    Require(translations.Get("menu/play") == "menu/play", "a missing term reads as itself");
  return 0;
}
