// The stand-in hosts' keys: what they send an item, and where the selection
// goes, against a window that records the messages.
#include "tools/todayhost/host_selection.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "platform/today_host.h"

namespace {

// lParam is not kept, so the tests make no statement about it. The comparison lets a whole
// expected sequence be checked for content, order and length at once.
struct Sent {
  UINT msg;
  WPARAM wParam;
  bool operator==(const Sent& o) const { return msg == o.msg && wParam == o.wParam; }
};
// The window procedure is a free function without access to the fixture, so the log and the two
// answers are globals that SetUp resets before each test.
std::vector<Sent> Log;
LRESULT SelectionAnswer = 1;   // to RECEIVEDSELECTION
LRESULT NavigationAnswer = 0;  // to USERNAVIGATION

LRESULT CALLBACK RecorderProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_TODAYCUSTOM_RECEIVEDSELECTION:
      Log.push_back({msg, wParam});
      return SelectionAnswer;
    case WM_TODAYCUSTOM_USERNAVIGATION:
      Log.push_back({msg, wParam});
      return NavigationAnswer;
    case WM_TODAYCUSTOM_LOSTSELECTION:
    case WM_TODAYCUSTOM_ACTION:
      Log.push_back({msg, wParam});
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

class HostKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSW wc{};
    wc.lpfnWndProc = RecorderProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"SorvelTestRecorder";
    // From the second test on this registration fails harmlessly: the class is still there with
    // the same procedure.
    RegisterClassW(&wc);
    item = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                           wc.hInstance, nullptr);
    ASSERT_NE(nullptr, item);
    Log.clear();
    SelectionAnswer = 1;
    NavigationAnswer = 0;
  }
  void TearDown() override { DestroyWindow(item); }
  HWND item = nullptr;
};

constexpr UINT Received = WM_TODAYCUSTOM_RECEIVEDSELECTION, Lost = WM_TODAYCUSTOM_LOSTSELECTION,
               Navigation = WM_TODAYCUSTOM_USERNAVIGATION, Action = WM_TODAYCUSTOM_ACTION;
using S = HostSelection;

TEST_F(HostKeys, SendWhatAHostSendsAndMoveTheSelection) {
  // Each row gives the start, the key, the item's answer to navigation, and the expected end and
  // messages. Down on the item with answer 0 sends navigation, then the loss, and ends below; with
  // answer 1 the loss is not sent and the selection stays. Sideways keys leave the selection on
  // the item whatever the answer.
  const struct {
    S from;
    WPARAM key;
    LRESULT navigationAnswer;
    S to;
    std::vector<Sent> sent;
  } cases[] = {
      {S::Above, VK_DOWN, 0, S::Item, {{Received, VK_DOWN}}},
      {S::Below, VK_UP, 0, S::Item, {{Received, VK_UP}}},
      {S::Above, VK_UP, 0, S::Above, {}},
      {S::Below, VK_DOWN, 0, S::Below, {}},
      {S::Item, VK_DOWN, 0, S::Below, {{Navigation, VK_DOWN}, {Lost, 0}}},
      {S::Item, VK_UP, 0, S::Above, {{Navigation, VK_UP}, {Lost, 0}}},
      {S::Item, VK_DOWN, 1, S::Item, {{Navigation, VK_DOWN}}},  // the item keeps the key
      {S::Item, VK_LEFT, 1, S::Item, {{Navigation, VK_LEFT}}},
      {S::Item, VK_RIGHT, 0, S::Item, {{Navigation, VK_RIGHT}}},
      {S::Above, VK_LEFT, 1, S::Above, {}},
      {S::Item, VK_RETURN, 0, S::Item, {{Action, VK_RETURN}}},
      {S::Below, VK_RETURN, 0, S::Below, {}},
      {S::Item, 'A', 0, S::Item, {}},
  };
  int i = 0;
  for (const auto& c : cases) {
    Log.clear();
    NavigationAnswer = c.navigationAnswer;
    EXPECT_EQ(c.to, HostKey(item, c.from, c.key)) << "case " << i;
    EXPECT_EQ(c.sent, Log) << "case " << i;
    ++i;
  }
}

TEST_F(HostKeys, AnItemThatDeclinesTheSelectionIsPassedOver) {
  // An answer of 0 refuses the selection, so a single key carries it right across the item. No
  // loss is sent, since the item never held it.
  SelectionAnswer = 0;
  EXPECT_EQ(S::Below, HostKey(item, S::Above, VK_DOWN));
  EXPECT_EQ(S::Above, HostKey(item, S::Below, VK_UP));
  // The outer parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ((std::vector<Sent>{{Received, VK_DOWN}, {Received, VK_UP}}), Log);
}

}  // namespace
