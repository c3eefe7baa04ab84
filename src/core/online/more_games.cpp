/*
 * Opens the store page for a button's package identifier, built on the rating prompt's address
 * prefix; without an OS service nothing happens.
 */
#include "core/online/more_games.h"

#include "core/online/rate_your_app.h"
#include "engine/os/os.h"

void MoreGames::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnClickMoreGameButtonAndroidURL", &MoreGames::OnClickMoreGameButtonAndroidURL);
}

void MoreGames::OnClickMoreGameButtonAndroidURL(std::string androidURL) {
  if (engine::Os* os = engine::Os::Current()) os->OpenUrl(RateYourApp::kStorePagePrefix + androidURL);
}
