/*
 * Follows a named effect from the JSON tables to the clip that the audio device is told to play.
 * Each test puts a recording device into the world first, then registers the content, brings an
 * AudioPlayer into being and plays effects by name through GlobalAudioPlayer. The first test uses
 * the shipped data and a real level; the others write small tables of their own, with faults in
 * them, and check both the errors returned and what can still be played.
 */
#include "content/templates/audio_player_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "content/content.h"
#include "core/audio/audio_player.h"
#include "core/audio/global_audio_player.h"
#include "engine/audio/recording_audio.h"
#include "engine/core/game_object.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace {

// The reference is taken before the pointer is moved into the world. Moving a unique_ptr leaves
// the object where it is, so the reference holds for as long as the world keeps the service.
engine::RecordingAudio& Record(testing_support::TestWorld& t) {
  auto recording = std::make_unique<engine::RecordingAudio>();
  engine::RecordingAudio& audio = *recording;
  t.world().SetService<engine::AudioDevice>(std::move(recording));
  return audio;
}

// Looks for the clip, not the effect: playing "Hit" is found here under "thud".
bool Played(const engine::RecordingAudio& audio, const std::string& clip) {
  return std::any_of(audio.calls().begin(), audio.calls().end(),
                     [&](const engine::AudioCall& c) { return c.method == "PlayEffect" && c.clip == clip; });
}

// Every level carries the player of named effects, and every name that the fight, its clips and its
// weapons play reaches a clip.
TEST(AudioEffects, EveryNamedEffectOfTheFightSoundsInALevel) {
  testing_support::TestWorld t;
  engine::RecordingAudio& audio = Record(t);
  engine::BulletPhysicsWorld::Install(t.world());
  ASSERT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
  ASSERT_TRUE(engine::SceneManager::LoadScene("Level_1_1"));
  t.Step(2);
  ASSERT_NE(t.world().FindObjectOfType<AudioPlayer>(), nullptr);
  for (const char* name : {"punch", "kick", "FootStep", "FalseAttack", "HeavyHit", "EnemyHit", "EnemyGroundPunchHit",
                           "EnemyGrab", "WeaponPickup", "Drop", "Bounce", "PickAxeHit", "PanHit", "AxeHit",
                           "MachetteHit", "CrowbarHit"}) {
    // Calls pile up over the loop, so each name is measured against the count just before it.
    const size_t before = audio.calls().size();
    GlobalAudioPlayer::PlaySFX(name);
    EXPECT_GT(audio.calls().size(), before) << name;
  }
  EXPECT_FALSE(t.log().Contains("no sfx found")) << "every name is in the list";
  EXPECT_TRUE(Played(audio, "footstep") && Played(audio, "metalHit"));
}

TEST(AudioEffects, AnEffectWithoutItsSoundIsDroppedAndNamedWithFileAndField) {
  testing_support::TestWorld t;
  engine::RecordingAudio& audio = Record(t);
  const testing_support::TempFolder data;
  std::filesystem::create_directories(data.path() / "audio");
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // on disk before the template is registered.
  std::ofstream(data.path() / "audio" / "sounds.json")
      << R"({"sounds": [{"name": "thud", "duration": 0.1, "waveform": "noise", "startFrequency": 800,
            "endFrequency": 200, "attack": 0.001, "decay": 0.05, "volume": 0.5}]})";
  std::ofstream(data.path() / "audio" / "music.json") << R"({"music": []})";
  // "Crash" mixes a known clip with an unknown one. One missing clip costs the whole effect: it
  // isn't kept with "thud" alone.
  std::ofstream(data.path() / "audio" / "effects.json")
      << R"({"AudioList": [{"name": "Hit", "clip": ["thud"]}, {"name": "Crash", "clip": ["thud", "glass"]}]})";
  const std::vector<std::string> errors = content::RegisterAudioPlayerTemplate(data.path());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find("effects.json: AudioList[1].clip"), std::string::npos) << errors.front();
  EXPECT_NE(errors.front().find("'glass'"), std::string::npos) << errors.front();
  // No scene is loaded here, so the test builds the player itself from the template just
  // registered.
  t.world().BeginBuild();
  engine::Templates::Instantiate("AudioPlayer");
  t.world().EndBuild();
  GlobalAudioPlayer::PlaySFX("Hit");
  GlobalAudioPlayer::PlaySFX("Crash");
  EXPECT_TRUE(Played(audio, "thud"));
  // Two effects were asked for and one call was recorded, so "Crash" didn't fall back on its good
  // clip.
  EXPECT_EQ(audio.calls().size(), 1u) << "the broken effect is not in the list";
}

// One bad entry of the effects or of the sounds costs that entry alone: the rest of the table plays.
TEST(AudioEffects, ABadEffectOrSoundEntryIsDroppedAndTheOthersStillPlay) {
  testing_support::TestWorld t;
  engine::RecordingAudio& audio = Record(t);
  const testing_support::TempFolder data;
  const std::filesystem::path audioDir = data.path() / "audio";
  std::filesystem::create_directories(audioDir);
  // "thud" gives only a name and a duration and is still accepted; "crash" fails on its waveform.
  std::ofstream(audioDir / "sounds.json") << R"({"sounds": [{"name": "thud", "duration": 0.1},
                                                           {"name": "crash", "duration": 0.1, "waveform": "hiss"}]})";
  std::ofstream(audioDir / "music.json") << R"({"music": []})";
  std::ofstream(audioDir / "effects.json") << R"({"AudioList": [{"name": "Hit", "clip": ["thud"]},
      {"name": "Crash", "clip": ["crash"]}, {"name": "Loud", "clip": ["thud"], "volume": 2}]})";
  const std::vector<std::string> errors = content::RegisterAudioPlayerTemplate(data.path());
  // Compared whole, order included: sounds come before effects. Two faults give three errors,
  // because the sound dropped for its waveform is then missing for the effect that names it.
  // Indices count from zero, so AudioList[2] is "Loud".
  EXPECT_EQ(errors,
            (std::vector<std::string>{
                (audioDir / "sounds.json").string() +
                    R"(: sounds[1].waveform: expected one of sine, square, saw, noise, found text "hiss")",
                (audioDir / "effects.json").string() +
                    ": AudioList[1].clip[0]: no sound is made under the name 'crash'",
                (audioDir / "effects.json").string() + ": AudioList[2].volume: 2 is above the maximum 1",
            }));
  t.world().BeginBuild();
  engine::Templates::Instantiate("AudioPlayer");
  t.world().EndBuild();
  for (const char* name : {"Hit", "Crash", "Loud"}) GlobalAudioPlayer::PlaySFX(name);
  EXPECT_TRUE(Played(audio, "thud"));
  EXPECT_EQ(audio.calls().size(), 1u) << "only the good effect is in the list";
}

}  // namespace
