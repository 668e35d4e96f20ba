/*
 * Converts colours between RGB bytes and integer hue, saturation and lightness. ColourComponent
 * derives one component per call from the largest and smallest channel; HslToRgb goes back by
 * reading one trapezoid curve at three hues. Both round to integers, so a round trip may not
 * return the same colour.
 */
#include "options/colour_model.h"

namespace {

constexpr double PerByte = 0.00392156862745098;         // 1/255
constexpr double PerLightness = 0.0019569471624266144;  // 1/511
constexpr double PerSixtyDegrees = 0.016666666666666666;  // 1/60

// The channel of hue x (0..359) between the two HSL magnitudes.
double ChannelValue(double m1, double m2, int x) {
  // Rises over 0..59, stays at m2 up to 179, falls to 239, then rests at m1. Hue 30 lies halfway
  // between m1 and m2.
  if (x < 60) return ((m2 - m1) * x) * PerSixtyDegrees + m1;
  if (x < 180) return m2;
  if (x < 240) return ((m2 - m1) * (240 - x)) * PerSixtyDegrees + m1;
  return m1;
}

int ChannelByte(double value) { return static_cast<int>(value * 255.0); }

}  // namespace

int ColourComponent(COLORREF colour, int kind) {
  const double r = ColourRed(colour) * PerByte;
  const double g = ColourGreen(colour) * PerByte;
  const double b = ColourBlue(colour) * PerByte;
  const double rgMax = r > g ? r : g;
  const double rgMin = r < g ? r : g;
  const double max = rgMax > b ? rgMax : b;
  const double min = rgMin < b ? rgMin : b;
  const double lightness = (min + max) * 0.5;
  // Returned ahead of the grey test, since greys have a lightness too.
  if (kind == ColourLightness) return static_cast<int>(lightness * 511.0 + 0.5);
  const double d = max - min;
  // Equal channels have no hue or saturation, and d divides below. Channels one step apart already
  // differ by about 0.0039.
  if (d < 0.000001) return 0;
  if (kind == ColourSaturation) {
    const double s = lightness <= 0.5 ? d / (min + max) : d / ((2.0 - max) - min);
    return static_cast<int>(s * 255.0 + 0.5);
  }
  if (kind != ColourHue) return 0;
  const double rc = (max - r) / d;
  const double gc = (max - g) / d;
  const double bc = (max - b) / d;
  double h;
  // Exact comparisons: max is one of the three channels, bit for bit.
  if (!(max < r) && !(max > r)) {
    h = bc - gc;
  } else if (!(max < g) && !(max > g)) {
    h = (rc + 2.0) - bc;
  } else {
    h = (gc + 4.0) - rc;
  }
  h *= 60.0;
  if (h < 0) h += 360.0;
  // Rounding can reach 360: RGB (255, 0, 1) gives about 359.76. ShowColourValues and HslToRgb fold
  // that back to 0.
  return static_cast<int>(h + 0.5);
}

COLORREF HslToRgb(int h, int s, int l) {
  const double saturation = s * PerByte;
  const double lf = l * PerLightness;
  // One subtraction is enough: TurnHue passes at most 360 + 300.
  if (h >= 360) h -= 360;
  if (s == 0) {
    const int v = l / 2;
    return MakeColour(v, v, v);
  }
  const double m2 = lf <= 0.5 ? (saturation + 1.0) * lf : (1.0 - saturation) * lf + saturation;
  const double m1 = lf * 2.0 - m2;
  // ChannelValue is green's curve; red and blue read it a third of a turn away. At hue 0 red reads
  // 120 and gets m2, while green at 0 and blue at 240 get m1.
  int redHue = h + 120;
  if (redHue >= 360) redHue -= 360;
  int blueHue = h - 120;
  if (blueHue < 0) blueHue += 360;
  return MakeColour(ChannelByte(ChannelValue(m1, m2, redHue)), ChannelByte(ChannelValue(m1, m2, h)),
                    ChannelByte(ChannelValue(m1, m2, blueHue)));
}
