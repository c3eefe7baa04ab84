#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/catalogue/hero_customise.h"
#include "core/flow/scene_loader.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/render/egl_offscreen_surface.h"
#include "engine/net/scripted_http_client.h"
#include "engine/render/png_file.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/settings.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "garage/garage.h"
#include "garage/hero_button.h"
#include "screens/daily_login/ui_daily_login_handler.h"
#include "screens/daily_login/ui_some_day_object.h"
#include "support/temp_folder.h"
#include "support/time_server.h"

namespace {

// How many pixels of an area show a colour, whatever light falls on it: same hue and saturation
// within a small tolerance, brightness free.
struct ColourCount {
  int matching = 0;
  int pixels = 0;
  float share() const { return pixels ? static_cast<float>(matching) / static_cast<float>(pixels) : 0; }
};

bool SameColourInOtherLight(const uint8_t* pixel, engine::Color colour) {
  const float r = pixel[0], g = pixel[1], b = pixel[2], sum = r + g + b;
  const float cr = colour.r, cg = colour.g, cb = colour.b, csum = cr + cg + cb;
  if (sum < 30 || csum <= 0) return false;
  const float dr = r / sum - cr / csum, dg = g / sum - cg / csum, db = b / sum - cb / csum;
  return std::sqrt(dr * dr + dg * dg + db * db) < 0.04f;
}

ColourCount Count(const engine::Image& shot, const engine::Rect& area, const std::vector<engine::Color>& colours) {
  ColourCount count;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
      if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
      const uint8_t* pixel = &shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4];
      ++count.pixels;
      for (const engine::Color& c : colours)
        if (SameColourInOtherLight(pixel, c)) {
          ++count.matching;
          break;
        }
    }
  return count;
}

// One hero card wholly on the screen: where its portrait lies and the colours its hero wears.
struct CardOnScreen {
  std::string name;
  engine::Rect portrait;  // its middle
  Costume costume;
};

std::vector<CardOnScreen> CardsOnScreen(const Garage& garage) {
  std::vector<CardOnScreen> cards;
  const engine::UiSystem& ui = *engine::UiSystem::Current();
  for (size_t i = 0; i < garage.heroButtonList.size() && i < garage.portraitHeroes.size(); ++i) {
    const HeroButton* card = garage.heroButtonList[i].Get();
    const engine::GameObject* hero = garage.portraitHeroes[i].Get();
    if (!card || !hero || !card->heroImage) continue;
    const engine::Rect rect = ui.ScreenRect(*card->heroImage->GetComponent<engine::RectTransform>());
    if (rect.x < 0 || rect.xMax() > static_cast<float>(engine::Screen::width())) continue;
    // The middle of the portrait, clear of the round frame around it.
    const engine::Rect middle{rect.x + rect.width * 0.2f, rect.y + rect.height * 0.2f, rect.width * 0.6f,
                              rect.height * 0.6f};
    cards.push_back({card->gameObject().name, middle, hero->GetComponent<HeroCustomise>()->wornCostume});
  }
  return cards;
}

// The game from a fresh save, headless and drawn offscreen, run a number of frames at a time; shots
// go to the build tree's playtest-screenshots/<folder>, for a look by eye.
class DrawnGame {
 public:
  explicit DrawnGame(const char* folder) : shots_(std::filesystem::path(BRAWLER_PLAYTEST_SCREENSHOTS_DIR) / folder) {
    std::filesystem::remove_all(shots_);
    std::filesystem::create_directories(shots_);
  }
  // False with the reason when the game cannot start.
  bool Start(std::string* error) {
    app::CommandLine cl;
    cl.headless = true;
    cl.seed = 1;
    cl.dataDir = save_.path().string();
    cl.screenshotEvery = 1000000;  // drawn offscreen; the shots are taken by Shot
    cl.screenshotsDir = shots_.string();
    game_ = app::Game::Start(cl, error);
    if (game_) game_->loop().quitRequested = [this] { return --framesLeft_ <= 0; };
    return game_ != nullptr;
  }
  void Run(int64_t frames) {
    framesLeft_ = frames;
    game_->loop().Run(-1);
  }
  static void Resize(int width, int height) {
    engine::Screen::SetSize(width, height);
    engine::Screen::SetResolution(width, height);
  }
  // The last drawn frame, also written as name.png.
  engine::Image Shot(const std::string& name) {
    engine::Image shot = game_->renderer().Capture();
    EXPECT_TRUE(engine::WritePng(shot, (shots_ / (name + ".png")).string())) << name;
    return shot;
  }
  engine::World& world() { return game_->world(); }

 private:
  testing_support::TempFolder save_;
  std::filesystem::path shots_;
  std::unique_ptr<app::Game> game_;
  int64_t framesLeft_ = 0;
};

// The garage as the game loads it, drawn offscreen at 16:9 and at 4:3 once it has run a few frames
// undrawn: every hero card on the screen shows its hero drawn by its portrait camera, in the skin and
// shirt of its costume, over the portrait's backdrop.
TEST(GarageShots, EveryHeroCardShowsItsHeroInItsCostumeColours) {
  std::string error;
  if (!engine::EglOffscreenSurface::Open(&error)) GTEST_SKIP() << "no EGL surfaceless display here: " << error;
  DrawnGame game("garage");
  ASSERT_TRUE(game.Start(&error)) << error;
  game.Run(200);  // the start-up
  ASSERT_TRUE(SceneLoader::instance);
  SceneLoader::instance->LoadScene("BG", "Garage", SceneLoader::ALLLoadSceneMode::ADDITIVE);
  for (int frame = 0; frame < 120 && !Garage::instance; ++frame) game.Run(1);
  ASSERT_TRUE(Garage::instance) << "the garage is open";
  // Its first frames go undrawn, as a benchmark's warm-up or a window not drawing yet leaves them.
  for (int frame = 0; frame < 10; ++frame) game.world().Frame(1.0f / 30);
  struct Shape {
    int width, height;
  };
  for (const Shape shape : {Shape{1280, 720}, Shape{1024, 768}}) {
    SCOPED_TRACE(shape.width);
    DrawnGame::Resize(shape.width, shape.height);
    game.Run(60);
    ASSERT_TRUE(Garage::instance) << "the garage is open";
    const engine::Image shot = game.Shot("garage_" + std::to_string(shape.width) + "x" + std::to_string(shape.height));
    ASSERT_EQ(shot.width, shape.width);
    const std::vector<CardOnScreen> cards = CardsOnScreen(*Garage::instance);
    EXPECT_GE(cards.size(), 3u);
    for (const CardOnScreen& card : cards) {
      const ColourCount backdrop = Count(shot, card.portrait, {Garage::kPortraitBackdrop});
      const ColourCount worn = Count(shot, card.portrait, {card.costume.skin, card.costume.shirt});
      EXPECT_GT(backdrop.share(), 0.1f) << card.name << ": the portrait is drawn";
      EXPECT_GT(worn.share(), 0.05f) << card.name << ": its hero is in it, in its costume";
    }
  }
}

// A streak of seven claimed days, and the next day's launch over the garage drawn offscreen: the
// strip has moved along, and the eighth day on offer lies whole inside it, on the screen.
TEST(DailyLoginShots, TheEighthDayOnOfferIsInView) {
  std::string error;
  if (!engine::EglOffscreenSurface::Open(&error)) GTEST_SKIP() << "no EGL surfaceless display here: " << error;
  DrawnGame game("daily_login");
  ASSERT_TRUE(game.Start(&error)) << error;
  game.Run(200);  // the start-up
  DrawnGame::Resize(1280, 720);
  engine::SettingsStore& save = engine::Settings();
  save.SetInt("CurrentRewardIndex", 6);
  save.SetInt("currentBoxCount", 7);
  save.SetString("lastSavedDateTime", "2026-03-11T00:00:00Z");
  const auto answerTime = [&game] {
    using namespace std::chrono;
    static_cast<engine::ScriptedHttpClient*>(game.world().Service<engine::HttpClient>())
        ->QueueAnswer(engine::ScriptedHttpClient::Answer(
            200, {{"date", testing_support::HttpDate(sys_days{year{2026} / 3 / 11} + hours{8})}}));
  };
  answerTime();  // the mystery box badge's request
  SceneLoader::instance->LoadScene("BG", "Garage", SceneLoader::ALLLoadSceneMode::ADDITIVE);
  game.Run(60);
  answerTime();
  engine::SceneManager::LoadScene("DailyLogin", engine::LoadSceneMode::Additive);
  game.Run(60);
  const auto* screen = game.world().FindObjectOfType<UIDailyLoginHandler>();
  ASSERT_TRUE(screen);
  game.Shot("daily_login_day8_1280x720");
  const engine::UiSystem& ui = *engine::UiSystem::Current();
  const engine::Rect strip =
      ui.ScreenRect(*screen->scrollRectContainer->transform().parent()->gameObject().GetComponent<engine::RectTransform>());
  const engine::Rect today = ui.ScreenRect(*screen->someDayObjectList[7]->GetComponent<engine::RectTransform>());
  EXPECT_TRUE(screen->someDayObjectList[7]->highlight->activeInHierarchy()) << "the eighth day is on offer";
  EXPECT_GE(today.x, strip.x);
  EXPECT_LE(today.xMax(), strip.xMax());
  EXPECT_GE(strip.x, 0);
  EXPECT_LE(strip.xMax(), 1280);
}

}  // namespace
