#pragma once
// The item's height in pixels.

// The ItemHeight rule over Settings.
int ComputeItemHeight();

// What the list adds to the height (its rows and the space above them).
long long ListPartHeight();

// h as a height the host can take: never negative, never wrapped.
int ClampHeight(long long h);
