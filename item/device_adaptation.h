#pragma once
// First-run adaptation of the defaults to the device.
#include "item/paint_list.h"
#include "platform/win_types.h"

// 2 when the screen is wider or taller than 320 pixels, else 1.
int ScreenScaleFor(int screenWidth, int screenHeight);

// Takes the window's font, its text metrics height, the host's highlight
// colour and the screen scale into Settings.
void AdaptSettingsToDevice(const FontDesc& hostFont, int textMetricHeight,
                           COLORREF hostHighlight, int scale);
