#pragma once
#include "platform/win_types.h"

// The picker's colour spaces. Hue in degrees (0..359, 360 possible from
// ColourComponent), saturation 0..255, lightness 0..511 (511 white, about 256
// a fully saturated colour).
enum ColourComponentKind { ColourHue = 0, ColourSaturation = 1, ColourLightness = 2 };

// One HSL component of an RGB colour, rounded to nearest; 0 for an unknown kind.
int ColourComponent(COLORREF colour, int kind);
// RGB from HSL, hue 0..719; the channels are truncated.
COLORREF HslToRgb(int h, int s, int l);
