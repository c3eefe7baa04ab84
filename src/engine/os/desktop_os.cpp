#include "engine/os/desktop_os.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/os/system_info.h"

namespace engine {

DesktopOs::DesktopOs(std::string dataFolder, std::string opener)
    : Os(std::move(dataFolder)), opener_(std::move(opener)) {}

int DesktopOs::SystemMemoryMb() const { return ReadSystemMemoryMb(); }

bool DesktopOs::IsNetworkReachable() const { return AnyNetworkInterfaceUp(); }

std::string DesktopOs::ApplicationVersion() const { return BRAWLER_VERSION; }

bool DesktopOs::Launch(const std::string& target) {
  Log::Info(Str("opening ", target));
  return launcher_.Start(OpenCommand(target));
}

void DesktopOs::OfferText(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0) {
    Log::Info("shared text copied to the clipboard");
    return;
  }
  Log::Info(Str("shared text: ", text));
}

bool DesktopOs::WriteFile(const std::string& fileName, const std::vector<uint8_t>& bytes) {
  namespace fs = std::filesystem;
  const fs::path folder(PersistentDataFolder());
  std::error_code error;
  fs::create_directories(folder, error);
  // Written beside the target and renamed over it, so a reader never sees half a file.
  const fs::path part = folder / (fileName + ".part");
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      Log::Error(Str("cannot write ", part.string()));
      fs::remove(part, error);
      return false;
    }
  }
  fs::rename(part, folder / fileName, error);
  if (error) {
    Log::Error(Str("cannot write ", (folder / fileName).string(), ": ", error.message()));
    fs::remove(part, error);
    return false;
  }
  return true;
}

}  // namespace engine
