#include "item/update_temporal_clock.h"

#include "item/item_state.h"
#include "sun/sun_times.h"
#include "sun/temporal_clock.h"

void UpdateTemporalClock(const SYSTEMTIME& now) {
  const SettingsBlock& s = TheItem.Settings;
  UpdateSunBarTimes(TheItem.SunBar, now, s.Lng, s.Lat, s.Altitude);
  TheItem.Temporal = TemporalClockAt(now, s.Lng, s.Lat, s.Altitude, s.Watokei);
}
