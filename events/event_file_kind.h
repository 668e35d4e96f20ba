#pragma once

enum EventFileKind {
  EventFileHoliday = 0,    // "holiday%d.ini", one entry a day
  EventFileUser = 1,       // "user%d.ini", one entry a day
  EventFileEveryYear = 2,  // "everyYear.ini", with that year's dates
};
