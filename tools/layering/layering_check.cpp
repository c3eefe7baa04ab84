// The layering test: checks the #include lines of src/, tests/, bench/ and tools/ and the libraries
// every test program links, and names the file and line of each broken rule.
//   layering_check <source root> <driver files list> <test links list>
// The two lists are written by the build: "file driver" and "test folder library folder" lines.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "layering/layering_rules.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::vector<std::string>> ReadLines(const fs::path& path) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream text(ReadFile(path));
  for (std::string line; std::getline(text, line);) {
    std::istringstream fields(line);
    std::vector<std::string> words;
    for (std::string word; fields >> word;) words.push_back(word);
    if (!words.empty()) lines.push_back(std::move(words));
  }
  return lines;
}

bool IsSource(const fs::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".h" || extension == ".cpp";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: layering_check <source root> <driver files list> <test links list>\n");
    return 2;
  }
  const fs::path root = argv[1];
  layering::Build build;
  for (const auto& words : ReadLines(argv[2]))
    if (words.size() == 2) build.driverFiles[words[0]] = words[1];
  if (build.driverFiles.empty()) {
    std::fprintf(stderr, "layering: no driver files in %s\n", argv[2]);
    return 2;
  }

  std::vector<layering::Violation> violations;
  int files = 0;
  for (const char* top : {"src", "tests", "bench", "tools"}) {
    if (!fs::is_directory(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
      ++files;
      const std::string path = entry.path().lexically_relative(root).generic_string();
      for (auto& v : layering::CheckIncludes(path, ReadFile(entry.path()), build))
        violations.push_back(std::move(v));
    }
  }
  int links = 0;
  for (const auto& words : ReadLines(argv[3])) {
    if (words.size() != 4) continue;
    ++links;
    const layering::TestLink link{words[0], words[1], words[2], words[3]};
    const std::string cmake = ReadFile(root / link.testFolder / "CMakeLists.txt");
    for (auto& v : layering::CheckLink(link, cmake)) violations.push_back(std::move(v));
  }

  for (const auto& v : violations) std::printf("%s\n", layering::Format(v).c_str());
  std::printf("layering: %d files and %d test links checked, %zu problems\n", files, links,
              violations.size());
  return violations.empty() ? 0 : 1;
}
