#pragma once

#include <string>
#include <vector>

#include "engine/os/os.h"
#include "engine/os/process_launcher.h"

namespace engine {

// The Linux desktop: addresses open through the desktop's opener (xdg-open), started directly with
// no shell; shared text goes to the clipboard while SDL's video is up, else to the log; files go
// into the data folder the app names (see UserDataFolder).
class DesktopOs : public Os {
 public:
  // opener is the program that receives the address as its only argument.
  explicit DesktopOs(std::string dataFolder, std::string opener = "xdg-open");

  int SystemMemoryMb() const override;
  bool IsNetworkReachable() const override;
  std::string ApplicationVersion() const override;

  // The program and arguments started for an address that passed the checks.
  std::vector<std::string> OpenCommand(const std::string& target) const { return {opener_, target}; }

 protected:
  bool Launch(const std::string& target) override;
  void OfferText(const std::string& text) override;
  bool WriteFile(const std::string& fileName, const std::vector<uint8_t>& bytes) override;

 private:
  std::string opener_;
  ProcessLauncher launcher_;
};

}  // namespace engine
