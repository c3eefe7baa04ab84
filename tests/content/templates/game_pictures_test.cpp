/*
 * Checks that registering the content makes the game's pictures available by name, and that they
 * are really drawn. It reads the pixels themselves: alpha shows coverage and soft edges, and
 * differing colour data shows that two pictures aren't the same drawing.
 */
#include "content/templates/game_pictures.h"

#include <gtest/gtest.h>

#include <string>

#include "content/content.h"
#include "engine/ui/pictures.h"
#include "support/test_world.h"

namespace {

// The share of a picture's pixels that are mostly covered.
float Covered(const engine::Sprite& s) {
  // Each comparison adds 1 or 0; an alpha of exactly 0.5 doesn't count.
  int covered = 0;
  for (int y = 0; y < s.image->height; ++y)
    for (int x = 0; x < s.image->width; ++x) covered += s.image->GetPixel(x, y).a > 0.5f;
  return static_cast<float>(covered) / static_cast<float>(s.image->width * s.image->height);
}

TEST(GamePictures, AreDrawnAntialiasedOnceTheGamesContentIsRegistered) {
  testing_support::TestWorld t;
  ASSERT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
  const engine::Sprite coin = engine::Pictures::Get("coin");
  ASSERT_TRUE(coin);
  // Compares the image handles, not the pixels: a second request must share the first one's image.
  EXPECT_EQ(engine::Pictures::Get("coin").image, coin.image) << "drawn once";
  const engine::Image& img = *coin.image;
  EXPECT_EQ(img.GetPixel(32, 32).a, 1.0f);
  EXPECT_EQ(img.GetPixel(0, 0).a, 0.0f);
  // Counts pixels that are neither clear nor solid; a hard-edged coin would have none.
  int partial = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (float a = img.GetPixel(x, y).a; a > 0.05f && a < 0.95f) ++partial;
  EXPECT_GE(partial, 40) << "a soft edge all round";
  for (const char* name : {"coin", "gem", "medal/gold", "medal/silver", "medal/bronze"}) {
    const engine::Sprite s = engine::Pictures::Get(name);
    ASSERT_TRUE(s) << name;
    EXPECT_GT(Covered(s), 0.05f) << name << " draws something";
  }
  EXPECT_NE(engine::Pictures::Get("medal/gold").image->rgba,
            engine::Pictures::Get("medal/silver").image->rgba);
  const engine::Sprite mark = engine::Pictures::Get("portrait/Mark");
  const engine::Sprite skylar = engine::Pictures::Get("portrait/Skylar");
  ASSERT_TRUE(mark && skylar);
  EXPECT_EQ(mark.image->width, 128);
  EXPECT_GT(Covered(mark), 0.05f);
  EXPECT_NE(mark.image->rgba, skylar.image->rgba) << "each hero has a face of its own";
  // A misspelt name would show up in the log.
  EXPECT_EQ(t.log().Count("no picture named"), 0);
}

}  // namespace
