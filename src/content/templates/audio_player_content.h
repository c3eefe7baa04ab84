#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// Registers the "AudioPlayer" template: the named sound effects of audio/effects.json under dataDir,
// each drawing from clips made from audio/sounds.json. Returns the problems found (file and field);
// an effect naming a clip that is not made is dropped, a broken file leaves the player without effects.
std::vector<std::string> RegisterAudioPlayerTemplate(const std::filesystem::path& dataDir);

}  // namespace content
