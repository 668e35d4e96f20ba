/*
 * Pairs each header clock's text with its colour: one is formatted from now, the other copies
 * TemporalText as it stands.
 */
#include "item/clocks_draw.h"

#include "calendar/local_time.h"
#include "item/item_state.h"
#include "settings/settings.h"
#include "sun/temporal_clock.h"

RightText ClockText(const SYSTEMTIME& now) {
  return RightText{HourMinuteText(now.wHour * 60 + now.wMinute), Settings.CrClock};
}

RightText TemporalClockText() {
  return RightText{TemporalText, TemporalNight == 1 ? Settings.CrWClock1 : Settings.CrWClock};
}
