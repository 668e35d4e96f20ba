#pragma once
// What a Today host does with the navigation keys around one item. The
// selection stands on the host's own row above the item, on the item, or on
// its row below.
#include <windows.h>

enum class HostSelection { Above, Item, Below };

// Sends item what a host sends for key (VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT or
// VK_RETURN) while the selection is at `at`; where the selection then stands.
// Any other key sends nothing.
HostSelection HostKey(HWND item, HostSelection at, WPARAM key);
