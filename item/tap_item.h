#pragma once

// WM_LBUTTONUP: folds or unfolds the list when Tap is on.
void TapItem();
