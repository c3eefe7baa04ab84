/*
 * Tests the operating system layer: which addresses may be opened, sharing text, writing PNG files
 * and reading facts about the machine. RecordingOs notes down what it was asked to do, so refusals
 * can be proved by its empty lists, while DesktopOs really starts a program and writes a file.
 * Both are reached through the same calls, and refusals are also looked up in the log of a
 * TestWorld. Helpers restore changed environment variables and decode written PNG bytes for
 * comparison.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/os/address_check.h"
#include "engine/os/data_folder.h"
#include "engine/os/desktop_os.h"
#include "engine/os/recording_os.h"
#include "engine/os/system_info.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

using engine::CheckAddress;
using engine::DesktopOs;
using engine::Image;
using engine::RecordingOs;
using testing::ElementsAre;
using testing_support::TestWorld;

namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable and puts the old value back afterwards.
class ScopedEnvironment {
 public:
  // The old value is copied into a string, since the pointer from getenv may not survive the
  // setenv below. A null value removes the variable, which is not the same as setting it to "".
  // The name is kept as a bare pointer and must outlive the object, as the literals passed here
  // do.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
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
  // A copy would put the old value back a second time, possibly over a newer one.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  // Empty when the variable did not exist, so the destructor removes it instead of leaving it set
  // to "".
  std::optional<std::string> old_;
};

// Decodes PNG bytes back to an image.
Image DecodePng(const std::vector<uint8_t>& png) {
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb_image return four bytes per pixel whatever the file holds; channels
  // receives the file's own count and is not used.
  stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &channels, 4);
  Image image;
  // Undecodable bytes give an empty image, which then fails the comparison in the calling test.
  if (!pixels) return image;
  image.width = w;
  image.height = h;
  // The cast comes first so that the product is computed in size_t, not int. The pixels are copied
  // before stb_image's buffer is freed.
  image.rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
  stbi_image_free(pixels);
  return image;
}

// Width and height differ, and the changed pixels sit in different rows and columns, so swapped
// axes would show. The alpha of 128 reveals a writer that drops or premultiplies transparency.
Image Sample() {
  Image image(3, 2, engine::Color::FromBytes(10, 20, 30, 255));
  image.SetPixel(2, 0, engine::Color::FromBytes(255, 0, 0, 128));
  image.SetPixel(0, 1, engine::Color::FromBytes(0, 255, 0, 255));
  return image;
}

TEST(Addresses, AllowOnlyWebAndStoreAddresses) {
  struct Case {
    std::string address;
    bool allowed;
    std::string target;
  };
  const Case cases[] = {
      {"https://example.org/feedback?form=1#top", true, "https://example.org/feedback?form=1#top"},
      {"http://example.org", true, "http://example.org"},
      {"HTTPS://Example.org:8443/x", true, "HTTPS://Example.org:8443/x"},
      {"https://[::1]/", true, "https://[::1]/"},
      {"market://details?id=com.studio.brawler", true,
       "https://play.google.com/store/apps/details?id=com.studio.brawler"},
      {"file:///etc/passwd", false, ""},
      {"javascript:alert(1)", false, ""},
      {"ftp://example.org", false, ""},
      {"mailto:someone@example.org", false, ""},
      {"example.org", false, ""},
      {"", false, ""},
      {"https:/example.org", false, ""},
      {"https://", false, ""},
      {"https:///path", false, ""},
      {"https://user@evil.example/", false, ""},
      {"https://example.org/a b", false, ""},
      {"https://example.org/\n--help", false, ""},
      {std::string("https://example.org/\0x", 22), false, ""},
      {"https://example.org/\x7f", false, ""},
      {"https://ex\xc3\xa4mple.org/", false, ""},
      {"https://example.org/" + std::string(3000, 'a'), false, ""},
      {"market://search?q=brawler", false, ""},
      {"market://details?id=", false, ""},
      {"market://details?id=com.x;rm", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    const auto check = CheckAddress(c.address);
    EXPECT_EQ(check.allowed, c.allowed);
    EXPECT_EQ(check.target, c.target);
    // A reason is given exactly when the address is refused.
    EXPECT_EQ(check.reason.empty(), c.allowed);
  }
}

TEST(OpenUrl, RefusedAddressesReachNoDriverAndAreLogged) {
  TestWorld t;
  auto& os = static_cast<RecordingOs&>(t.world().SetService<engine::Os>(std::make_unique<RecordingOs>()));
  ASSERT_EQ(engine::Os::Current(), &os);
  EXPECT_FALSE(os.OpenUrl("file:///home/player/.ssh/id_rsa"));
  EXPECT_FALSE(os.OpenUrl("https://example.org/\nforged line"));
  EXPECT_TRUE(os.OpenUrl("market://details?id=com.studio.brawler"));
  // The driver receives the rewritten target, not the address the caller passed, and neither
  // refused address shows up.
  EXPECT_THAT(os.opened, ElementsAre("https://play.google.com/store/apps/details?id=com.studio.brawler"));
  EXPECT_EQ(t.log().Count("refused to open address"), 2);
  EXPECT_TRUE(t.log().Contains("\"file:\" is not allowed"));
  EXPECT_FALSE(t.log().Contains("\nforged")) << "control characters do not reach the log";
}

TEST(OpenUrl, DesktopStartsTheOpenerWithTheAddressAsItsOnlyArgument) {
  TestWorld t;
  // The address stays one argument, with "&" and "$(id)" left as plain characters. No program is
  // started by this call.
  EXPECT_THAT(DesktopOs("").OpenCommand("https://example.org/?a=1&b=$(id)"),
              ElementsAre("xdg-open", "https://example.org/?a=1&b=$(id)"));
  // The second argument replaces the opener. The command "true" ignores its arguments and
  // succeeds, so no browser appears during the test.
  DesktopOs harmless("", "true");
  EXPECT_TRUE(harmless.OpenUrl("https://example.org/"));
  // A program that does not exist has to come back as false and a log line, not as a success.
  DesktopOs missing("", "brawler-no-such-opener");
  EXPECT_FALSE(missing.OpenUrl("https://example.org/"));
  EXPECT_TRUE(t.log().Contains("could not start brawler-no-such-opener"));
}

TEST(ShareText, RecordsTheTextAndRaisesTheNotice) {
  TestWorld t;
  RecordingOs os;
  std::vector<std::string> notices;
  // The notice belongs to the Os class and not to one object, so subscribing needs no installed
  // service.
  engine::Os::onTextShared.Subscribe([&](const std::string& text) { notices.push_back(text); });
  os.ShareText("Check out this game! - https://example.org/g");
  EXPECT_THAT(os.shared, ElementsAre("Check out this game! - https://example.org/g"));
  EXPECT_THAT(notices, ElementsAre("Check out this game! - https://example.org/g"));
}

TEST(WritePng, StoresAnImageThatReadsBackPixelForPixelAndReplacesTheOldFile) {
  TestWorld t;
  const testing_support::TempFolder folder;
  DesktopOs os("");
  os.SetPersistentDataFolder(folder.path().string());
  // The folder was set without a slash at its end, and callers get it with one, ready for a file
  // name to be appended.
  EXPECT_EQ(os.PersistentDataFolder(), folder.path().string() + "/");
  // Writes a 1x1 image first, so the 3x2 result read back below proves that the second write
  // replaced the file.
  ASSERT_TRUE(os.WritePng("MyImage.png", Image(1, 1)));
  ASSERT_TRUE(os.WritePng("MyImage.png", Sample()));

  std::ifstream file(folder.path() / "MyImage.png", std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const Image back = DecodePng(bytes);
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.rgba, Sample().rgba);
  EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(folder.path()), fs::directory_iterator()),
              ElementsAre(folder.path() / "MyImage.png"))
      << "no partial file is left behind";
}

TEST(WritePng, RefusesNamesThatLeaveTheFolderAndEmptyImages) {
  TestWorld t;
  RecordingOs os("/data/brawler");
  // The rule is stricter than staying inside the folder: "My..png" is refused for its two dots,
  // and a backslash counts as a separator even where the system allows it in names.
  const std::string names[] = {"",           ".",        "..",      "../MyImage.png", "shots/MyImage.png",
                               "/tmp/x.png", "a\\b.png", "My..png", "x\n.png"};
  for (const std::string& name : names) EXPECT_FALSE(os.WritePng(name, Sample())) << name;
  EXPECT_EQ(t.log().Count("not a plain file name"), static_cast<int>(std::size(names)));
  // Here the name is fine and the image without pixels is the reason for the refusal.
  EXPECT_FALSE(os.WritePng("empty.png", Image()));
  EXPECT_TRUE(os.written.empty());
  ASSERT_TRUE(os.WritePng("MyImage.png", Sample()));
  ASSERT_EQ(os.written.size(), 1u);
  EXPECT_EQ(DecodePng(os.written[0].bytes).rgba, Sample().rgba);
}

TEST(MachineFacts, DataFolderFollowsXdgThenHomeThenTheCurrentFolder) {
  const fs::path current = fs::current_path();
  struct Case {
    const char* xdg;
    const char* home;
    const char* application;
    fs::path folder;
  };
  // A relative or empty XDG_DATA_HOME counts as unset, and so does such a HOME. With neither
  // usable, the folder is "brawler-data" under the current one, with a suffix that the other two
  // places do not have.
  const Case cases[] = {
      {"/xdg/data", "/home/p", "brawler", "/xdg/data/brawler"},
      {"/xdg/data/", "/home/p", "brawler", "/xdg/data/brawler"},
      {"/xdg/data", "/home/p", "sandbox", "/xdg/data/sandbox"},
      {"relative/data", "/home/p", "brawler", "/home/p/.local/share/brawler"},
      {"", "/home/p", "brawler", "/home/p/.local/share/brawler"},
      {nullptr, "/home/p", "brawler", "/home/p/.local/share/brawler"},
      {nullptr, "/home/p/", "brawler", "/home/p/.local/share/brawler"},
      {nullptr, "relative/home", "brawler", current / "brawler-data"},
      {nullptr, "", "brawler", current / "brawler-data"},
      {nullptr, nullptr, "brawler", current / "brawler-data"},
  };
  for (const Case& c : cases) {
    // Both variables are restored at the end of each round, so no case sees the values of the one
    // before.
    const ScopedEnvironment xdg("XDG_DATA_HOME", c.xdg);
    const ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(engine::UserDataFolder(c.application), c.folder)
        << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
  }
  EXPECT_EQ(DesktopOs("").ApplicationVersion(), BRAWLER_TEST_VERSION);
}

TEST(MachineFacts, MemoryComesFromMemTotalInMegabytes) {
  // The figure is in kB and divided by 1024: 2097152 gives 2048. The name must match from the
  // start of a line, so "SwapMemTotal" does not count, and 0 stands for an unknown size.
  const std::pair<std::string, int> cases[] = {
      {"MemTotal:        2097152 kB\nMemFree:  1 kB\n", 2048},
      {"MemFree:         1000 kB\nMemTotal:  16384000 kB\n", 16000},
      {"SwapMemTotal: 4096 kB\n", 0},
      {"MemTotal: lots\n", 0},
      {"", 0},
  };
  for (const auto& [text, mb] : cases) EXPECT_EQ(engine::ParseMemTotalMb(text), mb) << text;
  // Reads the memory of the machine running the test, so no exact figure can be expected.
  EXPECT_GT(DesktopOs("").SystemMemoryMb(), 0);
}

}  // namespace
