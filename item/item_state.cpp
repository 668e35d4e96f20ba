#include "item/item_state.h"

int ListShown = 1;
int ItemSelected = 0;
SYSTEMTIME LocalNow = {};
int LoadedYear = 0;
int ListBuiltDay = 0;
int MinuteStamp = 0;
int ShownDay = 0;

void ResetItemState() {
  ListShown = 1;
  ItemSelected = 0;
  LocalNow = SYSTEMTIME{};
  LoadedYear = 0;
  ListBuiltDay = 0;
  MinuteStamp = 0;
  ShownDay = 0;
}
