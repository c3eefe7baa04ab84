/*
 * Runs the rating prompt as a small set of parts of which ShowOnly leaves one visible. The
 * question leads to the store or the feedback page, and a delayed call by method name then swaps
 * in the matching note. Declining or confirming a note goes through Close, which unloads the
 * prompt's scene.
 */
#include "core/online/rate_your_app.h"

#include <string>

#include "core/audio/audio_manager.h"
#include "core/saves/game_constants.h"
#include "core/flow/game_settings.h"
#include "engine/core/game_object.h"
#include "engine/os/os.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/settings.h"

namespace {

void ButtonSound() {
  if (AudioManager* audio = AudioManager::instance.Get())
    audio->PlayOneShot(AudioManager::AllSounds::UIBUTTON);
}

// Inside this file a plain Settings() means this function; the saved values are reached as
// engine::Settings(). If the asset can't be loaded, a default-constructed GameSettings stands in.
GameSettings Settings() {
  auto loaded = engine::Assets::Load<GameSettings>("GameSettings");
  return loaded ? *loaded : GameSettings{};
}

void SetShown(const engine::Handle<engine::GameObject>& part, bool shown) {
  if (engine::GameObject* o = part.Get()) o->SetActive(shown);
}

}  // namespace

void RateYourApp::RegisterMethods(engine::MethodTable& m) {
  m.Add("rateUrAppClick", &RateYourApp::rateUrAppClick);
  m.Add("feedback", &RateYourApp::feedback);
  m.Add("FeedbackNo", &RateYourApp::FeedbackNo);
  m.Add("OnClickOkayButton", &RateYourApp::OnClickOkayButton);
  m.Add("PlaySound", &RateYourApp::PlaySound);
  m.Add("EnableRateNote", &RateYourApp::EnableRateNote);
  m.Add("EnableFeedbackNote", &RateYourApp::EnableFeedbackNote);
}

void RateYourApp::Awake() {
  feedbackActive = false;
  deviceActive = true;
  rateActive = false;
  ShowOnly(rateObject);
}

// Hides all four first and shows last, since the part to show is normally among those just hidden.
void RateYourApp::ShowOnly(const engine::Handle<engine::GameObject>& shown) {
  for (const auto* part : {&rateObject, &feedbackObject, &feedbackNote, &rateusNote}) SetShown(*part, false);
  SetShown(shown, true);
}

void RateYourApp::rateUrAppClick() {
  ButtonSound();
  rateActive = true;
  SetShown(rateObject, false);
  SetShown(feedbackObject, false);
  GameConstants::GameRated = true;
  engine::Os* os = engine::Os::Current();
  // The key carries the app version, so version "1.2" writes "rated1.2" and another version gets
  // its own flag, while GameRated is one flag for all versions.
  engine::Settings().SetInt("rated" + (os ? os->ApplicationVersion() : std::string()), 1);
  // The note follows whether or not the system could open the page.
  if (os) os->OpenUrl(kStorePagePrefix + Settings().storePackageId);
  Invoke("EnableRateNote", 1.0f);
}

// Unlike rateUrAppClick, this leaves the question visible until the note replaces it a second
// later.
void RateYourApp::feedback() {
  ButtonSound();
  if (engine::Os* os = engine::Os::Current()) os->OpenUrl(Settings().feedbackUrl);
  Invoke("EnableFeedbackNote", 1.0f);
}

void RateYourApp::FeedbackNo() {
  ButtonSound();
  Close();
}

void RateYourApp::OnClickOkayButton() {
  ButtonSound();
  Close();
}

void RateYourApp::PlaySound() { ButtonSound(); }

void RateYourApp::EnableRateNote() { ShowOnly(rateusNote); }

void RateYourApp::EnableFeedbackNote() { ShowOnly(feedbackNote); }

void RateYourApp::Close() { engine::SceneManager::UnloadScene(gameObject()); }
