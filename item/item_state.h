#pragma once
// The item state of item_window.h back at its values at load (for tests and
// the command, which run several "processes" in one).
void ResetItemState();
