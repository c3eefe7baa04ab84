/*
 * Checks the translation lookup and the rule that only one localization service survives. The
 * lookup is tried first without any translations, then with three small tables, while the current
 * language is switched between calls.
 */
#include "screens/language/localization_dont_destroy.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/i18n/translations.h"
#include "support/test_world.h"

namespace {

using testing_support::TestWorld;

TEST(LocalizationDontDestroy, TheFirstServiceStaysAndLooksTermsUpInTheCurrentLanguage) {
  TestWorld t;
  EXPECT_EQ(LocalizationDontDestroy::Translate("Hit!"), "Hit!") << "no service: the term itself";
  auto& translations = t.world().SetService<engine::Translations>(std::make_unique<engine::Translations>());
  translations.AddTable({"English", "en", {{"Hit!", "Hit!"}}, ""});
  translations.AddTable({"French", "fr", {{"Hit!", "Coup !"}}, ""});
  // This table has no terms, so the lookup in Arabic falls back to the English text and puts the
  // right-to-left mark U+200F before it.
  translations.AddTable({"Arabic", "ar", {}, ""});
  auto* first = engine::GameObject::Create("Localization")->AddComponent<LocalizationDontDestroy>();
  // Held by a handle because the object is destroyed during the step; the handle then turns false,
  // where a raw pointer would dangle.
  engine::Handle<engine::GameObject> second = engine::GameObject::Create("Localization");
  second->AddComponent<LocalizationDontDestroy>();
  t.Step();
  EXPECT_EQ(LocalizationDontDestroy::instance.Get(), first);
  EXPECT_FALSE(second) << "a later service destroys its own object";
  translations.SetLanguage("French");
  EXPECT_EQ(LocalizationDontDestroy::Translate("Hit!"), "Coup !");
  // A term found in no table comes back unchanged.
  EXPECT_EQ(LocalizationDontDestroy::Translate("names/Nobody"), "names/Nobody");
  translations.SetLanguage("Arabic");
  EXPECT_EQ(LocalizationDontDestroy::Translate("Hit!"), "\u200FHit!") << "English, marked to read right to left";
}

}  // namespace
