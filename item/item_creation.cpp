#include "item/item_creation.h"

#include "events/event_file.h"
#include "item/item_height.h"
#include "item/item_state.h"
#include "item/refresh_item.h"
#include "settings/settings.h"

void FinishItemCreation(int scale, const SYSTEMTIME& now) {
  Settings.ScreenScale = scale;
  // Derived, never stored: a stored run scales them as much as a first one.
  const SettingsBlock defaults = DefaultSettings();
  Settings.MarginLeft = defaults.MarginLeft * scale;
  Settings.MarginRight = defaults.MarginRight * scale;
  ListShown = 1;
  Settings.ItemHeight = ComputeItemHeight();
  TheItem.LocalNow = now;
  const int y = now.wYear;
  LoadedYear = y;
  // The settings may be new: every step of the next refresh looks again.
  ForgetQuietWindow();
  // Not cleared first: a re-created window adds to what the maps hold.
  LoadEventFile(Settings.DataFolder, FallbackFolder, y, EventFileHoliday, HolidayMap);
  LoadEventFile(Settings.DataFolder, FallbackFolder, y + 1, EventFileHoliday, HolidayMap);
  LoadEventFile(Settings.DataFolder, FallbackFolder, y, EventFileUser, UserMap);
  LoadEventFile(Settings.DataFolder, FallbackFolder, y + 1, EventFileUser, UserMap);
}
