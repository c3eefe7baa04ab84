/*
 * Makes the panel's two actions callable by name and passes the video request to the live
 * AdsManager, doing nothing without one.
 */
#include "core/developer/ad_testing.h"

#include "core/online/ads_manager.h"
#include "engine/core/game_object.h"

void AdTesting::RegisterMethods(engine::MethodTable& m) {
  m.Add("ShowRewarded", &AdTesting::ShowRewarded);
  m.Add("Exit", &AdTesting::Exit);
}

void AdTesting::ShowRewarded() {
  if (AdsManager* router = AdsManager::instance.Get()) router->showRewardedAdVideo();
}

void AdTesting::Exit() { gameObject().SetActive(false); }
