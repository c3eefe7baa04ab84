/*
 * Builds two scenes that lead out of the game: the rating prompt and the list of other games. The
 * prompt consists of four titled panels on one canvas, for rating, feedback and a thank-you after
 * each; their buttons call RateYourApp on that canvas by method name, except the one that swaps
 * the rating panel for the feedback form directly. The games list makes one button per table row
 * and passes the row's package identifier to MoreGames.
 */
#include "content/scenes/store_link_scenes.h"

#include <string>

#include "content/templates/ui_parts.h"
#include "core/flow/android_back_button.h"
#include "core/online/more_games.h"
#include "core/online/rate_your_app.h"
#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"

namespace content {
namespace {

// Package identifiers of the maker's other games, shown on the "MoreGames" buttons.
struct OtherGame {
  const char* title;
  // Serves both as the button's object name and as the argument of its click, so it has to be
  // unique and exact.
  const char* packageId;
};
constexpr OtherGame kOtherGames[] = {
    {"STREET RACER", "com.example.streetracer"},
    {"NINJA RUN", "com.example.ninjarun"},
    {"TOWER SIEGE", "com.example.towersiege"},
};

engine::GameObject* MakePart(engine::GameObject* canvas, const char* name, const char* title) {
  engine::GameObject* part = MakeTitledPanel(canvas, title);
  // Replaces the name given by MakeTitledPanel, so the four panels on one canvas can be told
  // apart.
  part->name = name;
  return part;
}

void BuildRate() {
  engine::GameObject* canvas = MakeCanvas("Rate", 30);
  auto* prompt = canvas->AddComponent<RateYourApp>();
  engine::GameObject* rate = MakePart(canvas, "RateObject", "ENJOYING THE GAME?");
  MakeButton("RateButton", rate, "RATE US", {-220, -100})->onClick.AddCall(canvas, "rateUrAppClick");
  engine::Button* no = MakeButton("NotNow", rate, "NOT NOW", {220, -100});
  no->onClick.AddCall(canvas, "FeedbackNo");
  no->gameObject().AddComponent<AndroidBackButton>();
  engine::GameObject* form = MakePart(canvas, "FeedbackObject", "TELL US WHAT TO IMPROVE");
  MakeButton("FeedbackButton", form, "SEND FEEDBACK", {-220, -100})->onClick.AddCall(canvas, "feedback");
  MakeButton("No", form, "NO THANKS", {220, -100})->onClick.AddCall(canvas, "FeedbackNo");
  // Created after the form because the click needs both panels. They are captured as handles and
  // tested before use, so a panel that has been destroyed is skipped.
  MakeButton("ToFeedback", rate, "FEEDBACK", {0, -260})
      ->onClick.AddListener(
          [form = engine::Handle<engine::GameObject>(form), rate = engine::Handle<engine::GameObject>(rate)] {
            if (form) form->SetActive(true);
            if (rate) rate->SetActive(false);
          });
  engine::GameObject* rated = MakePart(canvas, "RateusNote", "THANK YOU FOR RATING!");
  MakeButton("Okay", rated, "OKAY", {0, -100})->onClick.AddCall(canvas, "OnClickOkayButton");
  engine::GameObject* thanked = MakePart(canvas, "FeedbackNote", "THANK YOU FOR YOUR FEEDBACK!");
  MakeButton("Okay", thanked, "OKAY", {0, -100})->onClick.AddCall(canvas, "OnClickOkayButton");
  // None of the four panels is hidden here; the component receives them all still active.
  prompt->rateObject = rate;
  prompt->feedbackObject = form;
  prompt->rateusNote = rated;
  prompt->feedbackNote = thanked;
}

void BuildMoreGames() {
  engine::GameObject* canvas = MakeCanvas("MoreGames", 30);
  canvas->AddComponent<MoreGames>();
  engine::GameObject* panel = MakeTitledPanel(canvas, "MORE GAMES");
  // Rows are 110 high and 140 apart: three games land at y = 150, 10 and -130. A fourth would sit
  // at -270, only 60 above the centre of the back button.
  float y = 150;
  for (const OtherGame& game : kOtherGames) {
    MakeButton(game.packageId, panel, game.title, {0, y}, {600, 110})
        ->onClick.AddCall(canvas, "OnClickMoreGameButtonAndroidURL", std::string(game.packageId));
    y -= 140;
  }
  engine::Button* back = MakeButton("BackButton", panel, "BACK", {0, -330});
  // The handle keeps the click harmless if the canvas is already gone; otherwise the canvas
  // identifies the scene to unload.
  back->onClick.AddListener([canvas = engine::Handle<engine::GameObject>(canvas)] {
    if (canvas) engine::SceneManager::UnloadScene(*canvas);
  });
  back->gameObject().AddComponent<AndroidBackButton>();
}

}  // namespace

void RegisterStoreLinkScenes() {
  engine::SceneManager& scenes = engine::SceneManager::Get();
  scenes.RegisterBuilder("Rate", BuildRate);
  scenes.RegisterBuilder("MoreGames", BuildMoreGames);
}

}  // namespace content
