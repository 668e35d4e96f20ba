#pragma once
// libical, loaded when `sorvel ics` first needs it: linked in, it and the
// Unicode libraries it pulls cost every run of the tool some 2 ms to start,
// most of what a whole `sorvel lunar` over thirty years takes.
#include <libical/ical.h>

#include <string>

#define SORVEL_ICAL_FUNCTIONS(X)                                                                 \
  X(icaltime_null_date)                                                                          \
  X(icaltime_current_time_with_zone)                                                             \
  X(icaltimezone_get_utc_timezone)                                                               \
  X(icalcomponent_vanew)                                                                         \
  X(icalcomponent_add_component)                                                                 \
  X(icalcomponent_as_ical_string_r)                                                              \
  X(icalcomponent_free)                                                                          \
  X(icalproperty_new_version)                                                                    \
  X(icalproperty_new_prodid)                                                                     \
  X(icalproperty_new_calscale)                                                                   \
  X(icalproperty_new_method)                                                                     \
  X(icalproperty_new_uid)                                                                        \
  X(icalproperty_new_dtstamp)                                                                    \
  X(icalproperty_new_dtstart)                                                                    \
  X(icalproperty_new_dtend)                                                                      \
  X(icalproperty_new_summary)                                                                    \
  X(icalproperty_new_categories)                                                                 \
  X(icalproperty_new_transp)

// The functions the exporter calls, by their own names.
struct IcalFunctions {
#define SORVEL_ICAL_MEMBER(name) decltype(&::name) name;
  SORVEL_ICAL_FUNCTIONS(SORVEL_ICAL_MEMBER)
#undef SORVEL_ICAL_MEMBER
};

// The library's functions, loaded on the first call; nullptr, and why in
// error, when the library or one of them cannot be had.
const IcalFunctions* LoadIcalLibrary(std::string& error);
