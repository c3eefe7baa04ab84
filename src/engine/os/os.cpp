#include "engine/os/os.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/os/address_check.h"
#include "engine/os/data_folder.h"
#include "engine/os/png_encoder.h"

namespace engine {

Event<const std::string&> Os::onTextShared;

Os::Os(std::string dataFolder) { SetPersistentDataFolder(std::move(dataFolder)); }

Os* Os::Current() {
  World* world = World::CurrentOrNull();
  return world ? world->Service<Os>() : nullptr;
}

bool Os::OpenUrl(std::string_view url) {
  const AddressCheck check = CheckAddress(url);
  if (!check.allowed) {
    // Printed escaped so that a hostile address cannot forge log lines.
    std::string shown;
    for (char c : url.substr(0, 200)) shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    Log::Error(Str("refused to open address \"", shown, "\": ", check.reason));
    return false;
  }
  return Launch(check.target);
}

void Os::ShareText(std::string_view text) {
  const std::string shared(text);
  OfferText(shared);
  onTextShared.Invoke(shared);
}

void Os::SetPersistentDataFolder(std::string folder) {
  if (folder.empty()) folder = "./";
  if (folder.back() != '/') folder += '/';
  dataFolder_ = std::move(folder);
}

bool Os::WritePng(std::string_view fileName, const Image& image) {
  if (!IsPlainFileName(fileName)) {
    Log::Error(Str("refused to write \"", fileName, "\": not a plain file name"));
    return false;
  }
  const std::vector<uint8_t> png = EncodePng(image);
  if (png.empty()) {
    Log::Error(Str("cannot write ", fileName, ": the image is empty"));
    return false;
  }
  return WriteFile(std::string(fileName), png);
}

}  // namespace engine
