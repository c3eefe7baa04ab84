/*
 * Reads the list of enemy names, rejecting an empty list and any name that contains a line break,
 * which is reported with its index.
 */
#include "content/data/enemy_names_loader.h"

namespace content {

bool ReadEnemyNames(engine::DataReader& reader, std::vector<std::string>& names) {
  if (reader.Text("names", names) && names.empty()) reader.Error("names", "needs at least one name");
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i].find('\n') != std::string::npos) reader.Error("names", i, "a name fits on one line");
  return reader.Finish();
}

}  // namespace content
