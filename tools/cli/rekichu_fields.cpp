/*
 * Turns one day's notes into five fields and appends them to the caller's record in a fixed order,
 * with a null field standing in for a missing value so that columns stay aligned.
 */
#include "tools/cli/rekichu_fields.h"

#include <cmath>
#include <string>
#include <vector>

#include "calendar/kyusei.h"
#include "calendar/seasonal_points.h"
#include "moon/moon_phase.h"
#include "platform/format_text.h"

namespace {

OutputField SenjitsuField(const Rekichu& notes) {
  if (!notes.hasSenjitsu) return NullField("senjitsu");
  std::vector<std::wstring> names;
  for (int i = 0; i < SenjitsuCount; ++i) {
    // Bit i stands for SenjitsuNames[i], so a mask of 5 picks names 0 and 2.
    if (notes.senjitsu & (1u << i)) names.push_back(SenjitsuNames[i]);
  }
  OutputField field = ListField("senjitsu", names);
  wchar_t joined[200];
  JoinSenjitsu(notes.senjitsu, joined, 200);
  // Replaces the TSV text ListField made; TextField serves only to convert to UTF-8.
  field.tsv = TextField("senjitsu", joined[0] ? std::wstring(joined) : std::wstring(L"-")).tsv;
  return field;
}

OutputField AgeField(int year, int month, int day) {
  if (year < SeasonalFirstYear || year > SeasonalLastYear) return NullField("moon_age");
  const double age = MoonAgeAtNoon(year, month, day);
  char text[16];
  FormatInto(text, sizeof text, "%.1f", age);
  // Rounded so that both forms agree: 14.27 gives 14.3 in JSON as in TSV.
  return DecimalField("moon_age", std::round(age * 10) / 10, text);
}

}  // namespace

void AppendRekichuFields(OutputRecord& record, const Rekichu& notes, int year, int month, int day, bool jsonOnly) {
  // Index 0 is a real choku but means no kyusei, hence the different tests.
  OutputRecord fields{notes.choku >= 0 ? TextField("choku", ChokuNames[notes.choku]) : NullField("choku"),
                      TextField("shuku", ShukuNames[notes.shuku]),
                      notes.kyusei > 0 ? TextField("kyusei", KyuseiNames[notes.kyusei]) : NullField("kyusei"),
                      SenjitsuField(notes), AgeField(year, month, day)};
  for (OutputField& f : fields) record.push_back(jsonOnly ? JsonOnly(f) : f);
}
