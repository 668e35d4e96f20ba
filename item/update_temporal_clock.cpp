#include "item/update_temporal_clock.h"

#include "item/item_state.h"
#include "sun/sun_event.h"
#include "sun/sun_times.h"
#include "sun/temporal_clock.h"

void UpdateTemporalClock(const SYSTEMTIME& now) {
  const SettingsBlock& s = TheItem.Settings;
  UpdateSunBarTimes(TheItem.SunBar, now, s.Lng, s.Lat, s.Altitude);
  // The sun bar's times are now today's for this place: no second solve.
  const int* times = TheItem.SunBar.times;
  TheItem.Temporal = IsSunPlace(s.Lng, s.Lat)
                         ? TemporalClockFromSunTimes(now, times[SunriseToday], times[SunsetToday], s.Watokei)
                         : TemporalClockAt(now, s.Lng, s.Lat, s.Altitude, s.Watokei);
}
