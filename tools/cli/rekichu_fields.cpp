#include "tools/cli/rekichu_fields.h"

#include <string>
#include <vector>

#include "calendar/kyusei.h"
#include "calendar/seasonal_points.h"
#include "moon/moon_phase.h"
#include "platform/format_text.h"

void AppendRekichuFields(OutputRecord& record, const Rekichu& notes, int year, int month, int day) {
  record.push_back(notes.choku >= 0 ? TextField("choku", ChokuNames[notes.choku]) : NullField("choku"));
  record.push_back(TextField("shuku", ShukuNames[notes.shuku]));
  record.push_back(notes.kyusei > 0 ? TextField("kyusei", KyuseiNames[notes.kyusei]) : NullField("kyusei"));
  if (!notes.hasSenjitsu) {
    record.push_back(NullField("senjitsu"));
  } else if (JsonOutput()) {
    std::vector<std::wstring> names;
    for (int i = 0; i < SenjitsuCount; ++i) {
      if (notes.senjitsu & (1u << i)) names.push_back(SenjitsuNames[i]);
    }
    record.push_back(ListField("senjitsu", names));
  } else {
    wchar_t joined[200];
    JoinSenjitsu(notes.senjitsu, joined, 200);
    record.push_back(TextField("senjitsu", joined[0] ? std::wstring(joined) : std::wstring(L"-")));
  }
  if (year < SeasonalFirstYear || year > SeasonalLastYear) {
    record.push_back(NullField("moon_age"));
    return;
  }
  char age[16];
  FormatInto(age, sizeof age, "%.1f", MoonAgeAtNoon(year, month, day));
  record.push_back(OutputField{"moon_age", age, {}, FieldKind::Number});
}
