/*
 * Checks how UserDataFolder picks a folder from XDG_DATA_HOME, HOME and the current folder, in
 * that order. The cases run in one process, so ScopedEnvironment restores both variables after
 * each.
 */
#include "engine/store/user_data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace engine {
namespace {

// Sets or clears an environment variable and puts the old value back afterwards.
class ScopedEnvironment {
 public:
  // A null value unsets the variable, while "" sets it to empty; the cases need both.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // The text is copied because setenv may invalidate the pointer from getenv.
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnvironment() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object, as a literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UserDataFolderTest, FollowsXdgThenHomeThenTheCurrentFolder) {
  const std::filesystem::path current = std::filesystem::current_path();
  struct Case {
    const char* xdgDataHome;
    const char* home;
    std::filesystem::path expected;
  };
  // An empty or relative XDG_DATA_HOME counts as unset: "relative/xdg" falls through to HOME.
  const Case cases[] = {
      {"/data/xdg", "/home/ann", "/data/xdg/brawler"},
      {nullptr, "/home/ann", "/home/ann/.local/share/brawler"},
      {"", "/home/ann", "/home/ann/.local/share/brawler"},
      {"relative/xdg", "/home/ann", "/home/ann/.local/share/brawler"},
      {nullptr, nullptr, current / "brawler-data"},
      {nullptr, "", current / "brawler-data"},
  };
  for (const Case& c : cases) {
    ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(UserDataFolder("brawler"), c.expected)
        << "XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)")
        << " HOME=" << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
}  // namespace engine
