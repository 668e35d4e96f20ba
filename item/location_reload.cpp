/*
 * Clears the stamps and cached times, and the quiet window that would let refreshes skip them.
 */
#include "item/location_reload.h"

#include "item/item_state.h"
#include "item/refresh_item.h"
#include "sun/sun_times.h"
#include "sun/temporal_clock.h"

void ResetAfterLocationReload() {
  MinuteStamp = 0;
  TemporalValidDate = 0;
  ForgetSunBarTimes(TheItem.SunBar);
  ForgetQuietWindow();
}
