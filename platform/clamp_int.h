#pragma once

// v held to the int range: wide sums of pixel sizes must not wrap.
inline int ClampToInt(long long v) {
  if (v > 0x7FFFFFFF) return 0x7FFFFFFF;
  if (v < -0x7FFFFFFF - 1) return -0x7FFFFFFF - 1;
  return static_cast<int>(v);
}
