#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// Registers the "AudioPlayer" template: the named sound effects of audio/effects.json under dataDir,
// each drawing from clips made from audio/sounds.json and audio/music.json. Returns the problems found
// (file and field): a bad effect or sound entry, or an effect naming a clip that is not made, is dropped
// alone; a file that cannot be parsed leaves the player without its entries.
std::vector<std::string> RegisterAudioPlayerTemplate(const std::filesystem::path& dataDir);

}  // namespace content
