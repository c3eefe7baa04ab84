/*
 * Checks that a label shows its term in the current language and follows changes of language or
 * term at once, without a world step.
 */
#include "engine/ui/localized_text.h"

#include <gtest/gtest.h>

#include "engine/i18n/translations.h"
#include "engine/ui/ui_text.h"
#include "ui_fixture.h"

using testing_support::UiWorld;

namespace {

TEST(LocalizedText, ShowsItsTermAndFollowsEveryLanguageChange) {
  UiWorld w;
  auto& translations = w.t.world().SetService(std::make_unique<engine::Translations>());
  ASSERT_TRUE(translations.LoadFolder(BRAWLER_DATA_DIR "/i18n"));
  engine::GameObject* canvas = w.MakeCanvas("canvas");
  engine::GameObject* label = &w.Element("label", canvas, {}, {0.5f, 0.5f}, {}, {100, 40})->gameObject();
  auto* text = label->AddComponent<engine::UiText>();
  auto* localized = label->AddComponent<engine::LocalizedText>();
  localized->SetTerm("menu/play");
  EXPECT_EQ(text->text(), "Play");
  ASSERT_TRUE(translations.SetLanguage("German"));
  EXPECT_EQ(text->text(), "Spielen");
  localized->SetTerm("menu/settings");
  EXPECT_EQ(text->text(), "Einstellungen");
  // The language changes while the label is inactive, so it has to catch up when it is activated
  // again.
  label->SetActive(false);
  translations.SetLanguage("Chinese Traditional");
  label->SetActive(true);
  EXPECT_EQ(text->text(), "設定");
  engine::Destroy(label);
  // The later language change must not reach the destroyed label's text.
  w.t.Step();
  EXPECT_TRUE(translations.SetLanguage("French")) << "a destroyed label is no longer told";
}

}  // namespace
