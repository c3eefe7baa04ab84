#pragma once

#include <string>
#include <vector>

#include "engine/os/os.h"

namespace engine {

// An OS that does nothing and records what it was asked, for tests and headless runs. Its machine
// facts are plain fields a test may set.
class RecordingOs : public Os {
 public:
  struct WrittenFile {
    std::string name;
    std::vector<uint8_t> bytes;
  };

  explicit RecordingOs(std::string dataFolder = "") : Os(std::move(dataFolder)) {}

  int SystemMemoryMb() const override { return memoryMb; }
  bool IsNetworkReachable() const override { return networkReachable; }
  std::string ApplicationVersion() const override { return version; }

  int memoryMb = 4096;
  bool networkReachable = true;
  std::string version = "0.0.0";

  std::vector<std::string> opened;  // targets handed over by OpenUrl
  std::vector<std::string> shared;  // texts offered by ShareText
  std::vector<WrittenFile> written;

 protected:
  bool Launch(const std::string& target) override {
    opened.push_back(target);
    return true;
  }
  void OfferText(const std::string& text) override { shared.push_back(text); }
  bool WriteFile(const std::string& fileName, const std::vector<uint8_t>& bytes) override {
    written.push_back({fileName, bytes});
    return true;
  }
};

}  // namespace engine
