/*
 * Builds the one record that serves both TSV and JSON, marking the fields that belong to only one
 * of them. A day without a known lunar date is passed on as a null pointer, which LunarField and
 * RokuyoField turn into null fields.
 */
#include "tools/cli/day_record.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "calendar/almanac_names.h"
#include "calendar/date_text.h"
#include "calendar/day_number.h"
#include "calendar/lunar_calendar.h"
#include "calendar/rekichu.h"
#include "tools/cli/rekichu_fields.h"

OutputField LunarField(const NamedDate* lunar, bool tsvYear) {
  if (lunar == nullptr) return NullField("lunar", tsvYear ? "-" : "-\t-");
  // A leap month is kept as a negative number: -6 gives month 6 with leap true in JSON.
  OutputRecord fields{NumberField("year", lunar->year), NumberField("month", std::abs(lunar->month)),
                      JsonOnly(FlagField("leap", lunar->month < 0)), NumberField("day", lunar->day)};
  // The year and month are reached by position, so they must stay first and second in the list
  // above.
  if (!tsvYear) fields[0].inTsv = false;
  // TSV has always written a leap month as a negative number.
  fields[1].tsv = std::to_string(lunar->month);
  return RecordField("lunar", fields);
}

OutputField RokuyoField(const NamedDate* lunar) {
  if (lunar == nullptr) return NullField("rokuyo");
  return TextField("rokuyo", std::wstring(RokuyoName(RokuyoIndex(lunar->month, lunar->day))));
}

OutputRecord DayRecord(int dayNumber, const DayEvent* events, std::size_t count) {
  int y = 0, m = 0, d = 0;
  DateFromDayNumber(dayNumber, y, m, d);
  NamedDate lunar = MakeNamedDate(y, m, d);
  // The conversion works in place: lunar goes in holding the Gregorian date and is used as a lunar
  // one only on success.
  const NamedDate* known = GregorianToLunar(lunar) ? &lunar : nullptr;
  // The code holds the stem above the low four bits and the branch in them: 0x35 is stem 3, branch
  // 5.
  const int code = SexagenaryIndex(y, m, d);
  std::vector<std::wstring> names;
  std::vector<OutputRecord> listed;
  const std::wstring* holiday = nullptr;
  for (std::size_t i = 0; i < count; ++i) {
    names.push_back(events[i].name);
    listed.push_back({TextField("name", events[i].name), TextField("category", events[i].category)});
    // With two 祝日 events the first becomes the holiday field, while both stay in events.
    if (holiday == nullptr && events[i].category == L"祝日") holiday = &events[i].name;
  }
  OutputRecord record{TextField("date", DayText(dayNumber)),
          TextField("weekday", std::wstring(1, WeekdayLetter(WeekdayOfDayNumber(dayNumber)))),
          LunarField(known, false),
          RokuyoField(known),
          TextField("kanshi", std::wstring{StemLetter(code / 16), BranchLetter(code % 16)}),
          JsonOnly(holiday != nullptr ? TextField("holiday", *holiday) : NullField("holiday")),
          TsvOnly(ListField("events", names)),
          JsonOnly(RecordListField("events", listed, ""))};
  // The 暦注 only where they are written: TSV keeps its columns.
  Rekichu notes{};
  if (JsonOutput() && RekichuOfDay(y, m, d, notes)) AppendRekichuFields(record, notes, y, m, d, true);
  return record;
}
