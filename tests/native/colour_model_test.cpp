/*
 * Takes colours apart with ColourComponent and rebuilds them with HslToRgb, first against fixed
 * values, then over a sampled cube. The expected numbers set the scale: hue 0 to 360, saturation 0
 * to 255, lightness 0 to 511. Integer steps lose a little, so the round trip has a tolerance.
 */
#include "options/colour_model.h"

#include <gtest/gtest.h>

namespace {

struct Hsl {
  int h, s, l;
};

Hsl ToHsl(COLORREF c) {
  return {ColourComponent(c, ColourHue), ColourComponent(c, ColourSaturation),
          ColourComponent(c, ColourLightness)};
}

void ExpectRgb(int r, int g, int b, COLORREF c) {
  EXPECT_EQ(r, ColourRed(c));
  EXPECT_EQ(g, ColourGreen(c));
  EXPECT_EQ(b, ColourBlue(c));
}

TEST(ColourComponent, PrimariesGreysAndTints) {
  // Lightness is the largest plus the smallest channel, 0 to 510, stretched to 0 to 511 and
  // rounded: 64,0,64 sums to 64 and stays 64, but 255,128,128 sums to 383 and gives 384.
  const struct {
    int r, g, b;
    Hsl hsl;
  } cases[] = {
      {255, 0, 0, {0, 255, 256}},       {0, 255, 0, {120, 255, 256}},
      {0, 0, 255, {240, 255, 256}},     {255, 255, 255, {0, 0, 511}},
      {0, 0, 0, {0, 0, 0}},             {128, 128, 128, {0, 0, 257}},
      {192, 192, 192, {0, 0, 385}},     {255, 128, 128, {0, 255, 384}},
      {64, 0, 64, {300, 255, 64}},      {255, 128, 0, {30, 255, 256}},
      {255, 0, 2, {360, 255, 256}},  // the hue can reach 360
  };
  for (const auto& c : cases) {
    const Hsl got = ToHsl(MakeColour(c.r, c.g, c.b));
    EXPECT_EQ(c.hsl.h, got.h) << c.r << "," << c.g << "," << c.b;
    EXPECT_EQ(c.hsl.s, got.s) << c.r << "," << c.g << "," << c.b;
    EXPECT_EQ(c.hsl.l, got.l) << c.r << "," << c.g << "," << c.b;
  }
}

TEST(ColourComponent, UnknownKindIsZero) {
  for (int kind : {-1, 3, 100}) EXPECT_EQ(0, ColourComponent(MakeColour(10, 200, 30), kind));
}

TEST(HslToRgb, TruncatesOnTheWayBack) {
  // The first two inputs are what the table above gives for 64,0,64 and 255,128,0; their partial
  // channels come back one lower.
  ExpectRgb(63, 0, 63, HslToRgb(300, 255, 64));
  ExpectRgb(255, 127, 0, HslToRgb(30, 255, 256));
  ExpectRgb(254, 0, 0, HslToRgb(0, 255, 255));
  ExpectRgb(255, 0, 0, HslToRgb(360, 255, 256));  // hue 360 is 0
  ExpectRgb(0, 255, 0, HslToRgb(120, 255, 256));
  ExpectRgb(0, 0, 255, HslToRgb(240, 255, 256));
}

TEST(HslToRgb, GreyHalvesTheLightnessWhateverTheHue) {
  // At saturation 0 even hue 500 is accepted. Halving drops the remainder: 511 gives 255 and 257
  // gives 128.
  for (int h : {0, 90, 359, 500}) {
    ExpectRgb(255, 255, 255, HslToRgb(h, 0, 511));
    ExpectRgb(0, 0, 0, HslToRgb(h, 0, 1));
    ExpectRgb(128, 128, 128, HslToRgb(h, 0, 257));
  }
}

// Colours come back within three steps per channel (the worst case over
// every colour; a sampled cube here).
TEST(HslToRgb, RoundTripStaysClose) {
  // Steps of 5 land on both 0 and 255, so the cube's corners are included.
  for (int r = 0; r < 256; r += 5) {
    for (int g = 0; g < 256; g += 5) {
      for (int b = 0; b < 256; b += 5) {
        const Hsl hsl = ToHsl(MakeColour(r, g, b));
        const COLORREF back = HslToRgb(hsl.h, hsl.s, hsl.l);
        ASSERT_NEAR(r, ColourRed(back), 3) << r << "," << g << "," << b;
        ASSERT_NEAR(g, ColourGreen(back), 3) << r << "," << g << "," << b;
        ASSERT_NEAR(b, ColourBlue(back), 3) << r << "," << g << "," << b;
      }
    }
  }
}

}  // namespace
