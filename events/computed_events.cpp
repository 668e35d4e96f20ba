/*
 * Forwards each call to the calendar overload that takes a target map, passing ListMap, so all
 * three fill the same one.
 */
#include "events/computed_events.h"

#include "calendar/annual_events.h"
#include "calendar/sanrinbo.h"
#include "calendar/solar_terms.h"
#include "events/event_map.h"

void AddMonthEvents(int year, int month) { AddMonthEvents(year, month, ListMap); }

void AddSanrinboDays(int year, int month) { AddSanrinboDays(year, month, ListMap); }

int AddSolarTerm(int year, int index) { return AddSolarTerm(year, index, ListMap); }
