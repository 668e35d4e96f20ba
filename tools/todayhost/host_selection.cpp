#include "tools/todayhost/host_selection.h"

#include "platform/today_host.h"

namespace {

// The key is the one that brought the selection; an item that answers 0
// declines it and the host passes over it.
HostSelection Enter(HWND item, WPARAM key) {
  if (SendMessageW(item, WM_TODAYCUSTOM_RECEIVEDSELECTION, key, 0) == 0) {
    return key == VK_DOWN ? HostSelection::Below : HostSelection::Above;
  }
  // The item paints its selection at its next paint.
  InvalidateRect(item, nullptr, TRUE);
  return HostSelection::Item;
}

HostSelection Leave(HWND item, WPARAM key) {
  SendMessageW(item, WM_TODAYCUSTOM_LOSTSELECTION, 0, 0);
  InvalidateRect(item, nullptr, TRUE);
  return key == VK_DOWN ? HostSelection::Below : HostSelection::Above;
}

}  // namespace

HostSelection HostKey(HWND item, HostSelection at, WPARAM key) {
  const bool onItem = at == HostSelection::Item;
  switch (key) {
    case VK_UP:
    case VK_DOWN:
      if (onItem) {
        // Non-zero: the item keeps the key and the selection.
        if (SendMessageW(item, WM_TODAYCUSTOM_USERNAVIGATION, key, 0) != 0) return at;
        return Leave(item, key);
      }
      if ((key == VK_DOWN && at == HostSelection::Above) || (key == VK_UP && at == HostSelection::Below))
        return Enter(item, key);
      return at;
    case VK_LEFT:
    case VK_RIGHT:
      // Nothing lies beside the item: the selection stays whatever it answers.
      if (onItem) SendMessageW(item, WM_TODAYCUSTOM_USERNAVIGATION, key, 0);
      return at;
    case VK_RETURN:
      if (onItem) SendMessageW(item, WM_TODAYCUSTOM_ACTION, VK_RETURN, 0);
      return at;
    default:
      return at;
  }
}
