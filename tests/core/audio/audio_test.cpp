/*
 * Checks what the audio classes send to their output device, using a recording device that notes
 * the calls it receives. The fixture installs that device as a world service before a manager
 * exists, then creates managers and steps the world so they start. Tests request a sound, read the
 * recorded calls back, and call FinishAll to mark playing effects as ended. The last test loads
 * the synthesised clips and matches them against the names the manager uses.
 */
#include <gtest/gtest.h>

#include "core/audio/audio_manager.h"
#include "core/audio/audio_player.h"
#include "core/saves/game_constants.h"
#include "core/audio/global_audio_player.h"
#include "engine/audio/recording_audio.h"
#include "engine/audio/sound_synth.h"
#include "engine/core/world.h"
#include "support/test_world.h"

using GC = GameConstants;
using S = AudioManager::AllSounds;
using testing_support::TestWorld;

namespace {

class AudioTest : public testing::Test {
 protected:
  AudioTest() : audio(t.world().SetService<engine::AudioDevice>(std::make_unique<engine::RecordingAudio>())) {}
  AudioManager* MakeManager() {
    auto* m = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    t.Step();
    return m;
  }
  // Declared before audio because members are initialised in declaration order and audio's
  // initialiser already uses t.world().
  TestWorld t;
  engine::AudioDevice& audio;
  // The downcast holds because the constructor installed a RecordingAudio as the device.
  engine::RecordingAudio& rec() { return static_cast<engine::RecordingAudio&>(audio); }
};

TEST_F(AudioTest, MusicIsCappedAtATenthOfFullAndTheSameTrackIsNotRestarted) {
  // A saved 1.0 is heard as 0.2, while 0.1 and 0 reach the device unchanged.
  for (auto [saved, heard] : {std::pair{1.0f, 0.2f}, {0.1f, 0.1f}, {0.0f, 0.0f}}) {
    GC::MusicVolume = saved;
    AudioManager* m = MakeManager();
    m->UpdateMusicVolume();
    EXPECT_FLOAT_EQ(rec().musicVolume(), heard) << saved;
    // The old manager must be gone before the next round, or the new one would count as a
    // duplicate and remove itself.
    engine::Destroy(&m->gameObject());
    t.Step();
  }
  AudioManager* m = MakeManager();
  m->PlayMusic(AudioManager::AllMusics::INGAME);
  m->PlayMusic(AudioManager::AllMusics::INGAME);
  EXPECT_EQ(rec().Count("PlayMusic"), 1);
  EXPECT_EQ(rec().music(), "inGameMusic");
  m->PlayMusic(AudioManager::AllMusics::BOSSFIGHT);
  EXPECT_EQ(rec().music(), "bossFightMusic");
}

TEST_F(AudioTest, OneShotsUseFreeSourcesAndDropSoundsWhenAllAreBusy) {
  AudioManager* m = MakeManager();
  // Nothing calls FinishAll inside this loop, so it leaves the sources occupied and the kick below
  // finds none free.
  for (int i = 0; i < AudioManager::kOneShotSources; ++i) m->PlayOneShot(S::Punch);
  m->PlayOneShot(S::Kick);
  EXPECT_EQ(rec().Count("PlayEffect", "punch"), AudioManager::kOneShotSources);
  EXPECT_EQ(rec().Count("PlayEffect", "kick"), 0) << "all sources busy: dropped";
  rec().FinishAll();
  m->PlayOneShot(S::Kick);
  EXPECT_EQ(rec().Count("PlayEffect", "kick"), 1);
}

TEST_F(AudioTest, VolumesFollowTheSavedEffectsVolumeAndEachSoundsFactor) {
  GC::SFXVolume = 0.6f;
  AudioManager* m = MakeManager();
  m->PlayOneShot(S::MALEDEATH);
  // The saved 0.6 times this sound's factor 0.8 gives 0.48.
  EXPECT_FLOAT_EQ(rec().calls().back().value, 0.6f * 0.8f);
  rec().FinishAll();
  m->PlayOneShot(S::FEMALEHURT);
  EXPECT_EQ(rec().calls().back().method, "SetEffectVolume") << "hurt sounds are halved after they start";
  EXPECT_FLOAT_EQ(rec().calls().back().value, 0.3f);
  rec().FinishAll();
  rec().Clear();
  m->PlayOneShot(S::BUTTON);
  EXPECT_EQ(rec().Count("PlayEffect"), 0) << "BUTTON is silent";
  // The first source still receives the saved volume, although no effect was played on it.
  EXPECT_FLOAT_EQ(m->oneShot()[0].volume, 0.6f);
}

TEST_F(AudioTest, ASecondManagerRemovesItselfAndPauseReachesEverything) {
  AudioManager* first = MakeManager();
  // The step inside MakeManager completes the duplicate's removal, so the pointer it returns is
  // ignored.
  MakeManager();
  EXPECT_EQ(t.world().FindObjectsOfType<AudioManager>().size(), 1u);
  first->PauseMusicSfx(true);
  EXPECT_TRUE(rec().paused());
  first->PauseMusicSfx(false);
  EXPECT_FALSE(rec().paused());
  first->UpdateMusicSpeed(1.3f);
  EXPECT_FLOAT_EQ(rec().musicSpeed(), 1.3f);
}

class AudioPlayerTest : public AudioTest {
 protected:
  AudioPlayer* MakePlayer() {
    auto* p = engine::GameObject::Create("AudioPlayer")->AddComponent<AudioPlayer>();
    // Two items share the name Hit, so one request can start two sounds.
    p->AudioList = {{"Hit", 1.0f, 0.5f, false, {"punch"}}, {"Hit", 0.5f, 0.0f, false, {"kick"}},
                    {"Fire", 1.0f, 0.0f, true, {"boost"}}};
    return p;
  }
};

TEST_F(AudioPlayerTest, PositionalEffectsAreRateLimitedAndRemoveThemselvesWhenDone) {
  MakePlayer();
  GlobalAudioPlayer::PlaySFXAtPosition("Hit", {1, 0, 0});
  EXPECT_EQ(rec().Count("PlayEffect"), 2) << "one object per item of that name";
  t.StepSeconds(0.2);
  // The second Hit item has no interval of its own, yet it stays silent too, because the refusal
  // of the first ends the call.
  GlobalAudioPlayer::PlaySFXAtPosition("Hit", {1, 0, 0});
  EXPECT_EQ(rec().Count("PlayEffect"), 2) << "the first item is rate-limited, which stops the call";
  EXPECT_EQ(t.world().FindObjectsOfType<PositionalSound>().size(), 2u);
  rec().FinishAll();
  t.Step(2);
  EXPECT_TRUE(t.world().FindObjectsOfType<PositionalSound>().empty());
}

TEST_F(AudioPlayerTest, FlatEffectsPlayEveryMatchAndUnknownNamesAreLogged) {
  MakePlayer();
  GlobalAudioPlayer::PlaySFX("Hit");
  EXPECT_EQ(rec().Count("PlayEffect", "punch"), 1);
  EXPECT_EQ(rec().Count("PlayEffect", "kick"), 1);
  GlobalAudioPlayer::PlaySFX("Nope");
  GlobalAudioPlayer::PlaySFX("");
  EXPECT_EQ(t.log().Count("no sfx found with name: Nope"), 1);
  // This shorter text also matches the line logged for Nope, so a count of 1 shows that the empty
  // name added nothing.
  EXPECT_EQ(t.log().Count("no sfx found with name: "), 1) << "an empty name is ignored quietly";
}

TEST(AudioContent, EveryClipTheManagerNamesIsSynthesised) {
  TestWorld t;
  auto& device = t.world().SetService<engine::AudioDevice>(std::make_unique<engine::RecordingAudio>());
  engine::SoundSynth().LoadInto(device, BRAWLER_SOURCE_DIR "/data");
  auto& rec = static_cast<engine::RecordingAudio&>(device);
  // A count of exactly 1 catches both a name without a clip and a clip loaded twice.
  for (const auto& clip : AudioManager::AllClipNames()) EXPECT_EQ(rec.Count("LoadClip", clip), 1) << clip;
}

}  // namespace
