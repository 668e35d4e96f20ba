#pragma once
// What days hold, as the item would list them: the holidays and the user's
// events from the data folder, the every-year events and the computed ones.
#include <string>
#include <vector>

struct DayEvent {
  int dayNumber;
  std::wstring name;
  std::wstring category;  // 祝日, 節気, 雑節, 暦注, 行事 or user
};

// The events of the days first..last (day numbers), by day; on a day the
// holiday first, then the user's event, then the every-year and computed
// ones. Reads the years' files of the data folder into HolidayMap and
// UserMap and leaves them holding them. A file's key that is no real date
// (31 under [02]) is left out.
std::vector<DayEvent> CollectDayEvents(int first, int last);

// Whether the day is a holiday of HolidayMap (after CollectDayEvents).
bool IsHoliday(int dayNumber);
