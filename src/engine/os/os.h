#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/image.h"

namespace engine {

// The operating system as the game sees it: opening addresses, sharing text, machine facts and the
// data folder. A world service: the app installs a driver with world.SetService<Os>(...); game
// code reaches it with Os::Current(). The checks on addresses and file names are made here, the
// same for every driver.
class Os {
 public:
  virtual ~Os() = default;

  // The current world's OS service, or null when none is installed.
  static Os* Current();

  // Hands an http:, https: or market: address (see CheckAddress) to the system. Any other address
  // is refused with an error log line. True when it was handed over.
  bool OpenUrl(std::string_view url);
  // Offers the text for sharing (the desktop puts it on the clipboard), then raises onTextShared
  // so the interface can show a notice.
  void ShareText(std::string_view text);
  // Raised with the text after every ShareText.
  static Event<const std::string&> onTextShared;

  // Total memory of the machine in MB.
  virtual int SystemMemoryMb() const = 0;
  // Whether some network connection is up; cheap enough to call every frame.
  virtual bool IsNetworkReachable() const = 0;
  // The game's version, e.g. "0.1.0".
  virtual std::string ApplicationVersion() const = 0;

  // Folder for the game's own files, ending in '/'.
  const std::string& PersistentDataFolder() const { return dataFolder_; }
  // Moves the data folder (the app's --data-dir); "" means the working folder.
  void SetPersistentDataFolder(std::string folder);
  // Writes the image as a PNG file of that name into the data folder, replacing an earlier one. The
  // name must be a plain file name (IsPlainFileName); any other is refused with an error log line.
  bool WritePng(std::string_view fileName, const Image& image);

 protected:
  explicit Os(std::string dataFolder);
  // Opens an address that passed the checks.
  virtual bool Launch(const std::string& target) = 0;
  virtual void OfferText(const std::string& text) = 0;
  // Stores the bytes as the file of that (checked) name in the data folder.
  virtual bool WriteFile(const std::string& fileName, const std::vector<uint8_t>& bytes) = 0;

 private:
  std::string dataFolder_;
};

}  // namespace engine
