#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/online/ads_manager.h"
#include "engine/core/game_object.h"
#include "engine/os/recording_os.h"
#include "engine/services/local_video_providers.h"
#include "support/test_world.h"

namespace ads_test {

// Stands in for a screen that a watched video pays: registers for its target and notes each payment.
class PaidScreen : public engine::Component {
 public:
  PaidScreen(AdsManager::RewardTarget target, std::string note, std::vector<std::string>* journal)
      : target_(target), note_(std::move(note)), journal_(journal) {}
  void Awake() override {
    AdsManager::RegisterRewardHandler(target_, *this, [this] { journal_->push_back(note_); });
  }

 private:
  AdsManager::RewardTarget target_;
  std::string note_;
  std::vector<std::string>* journal_;
};

// Which networks fill a request and how every video ends; videos fill 1 s after a request and last 2 s.
struct Networks {
  bool first = true, second = true, third = true;
  engine::VideoResult outcome = engine::VideoResult::Finished;
};

inline engine::AdsSettings SettingsFor(Networks n) {
  engine::AdsSettings s;
  s.first.androidUnitId = "android-unit";
  s.first.otherUnitId = "desktop-unit";
  s.first.testAndroidUnitId = "android-test-unit";
  s.first.testOtherUnitId = "desktop-test-unit";
  s.second.gameId = "game";
  auto behave = [&n](bool fills) {
    return engine::VideoBehaviour{1.0f, fills ? 1.0f : 0.0f, n.outcome, 2.0f};
  };
  s.first.behaviour = behave(n.first);
  s.second.behaviour = behave(n.second);
  s.third.behaviour = behave(n.third);
  return s;
}

// A headless world with a network connection and no networks yet.
struct AdsWorld {
  testing_support::TestWorld t;
  engine::RecordingOs& os = static_cast<engine::RecordingOs&>(
      t.world().SetService<engine::Os>(std::make_unique<engine::RecordingOs>()));
  engine::VideoProviders* providers = nullptr;
  std::vector<std::string> paid;

  engine::VideoProviders& Install(Networks n, std::unique_ptr<engine::VideoPresenter> presenter) {
    providers = &engine::InstallVideoProviders(
        t.world(), std::make_unique<engine::LocalVideoProviders>(SettingsFor(n), std::move(presenter), 5));
    return *providers;
  }
  // A router created as the boot scene creates it, started by one frame.
  AdsManager* MakeRouter(bool testAds = false) {
    t.world().BeginBuild();
    auto* router = engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    router->testAds = testAds;
    t.world().EndBuild();
    t.Step();
    return router;
  }
  engine::GameObject* MakeScreen(AdsManager::RewardTarget target, std::string note) {
    engine::GameObject* o = engine::GameObject::Create(note);
    o->AddComponent<PaidScreen>(target, std::move(note), &paid);
    return o;
  }
};

}  // namespace ads_test
