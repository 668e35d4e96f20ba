/*
 * Picks the era for a date by comparing YYYYMMDD numbers, with a caller's own era name taking
 * precedence when the table lacks it.
 */
#include "calendar/era_table.h"

#include <cwchar>

namespace {

struct EraStart {
  const wchar_t* name;
  int firstYear;
  long long firstDay;  // YYYYMMDD of the day it took effect
};

const EraStart Eras[] = {
    {L"明治", 1868, 18730101}, {L"大正", 1912, 19120730}, {L"昭和", 1926, 19261225},
    {L"平成", 1989, 19890108}, {L"令和", 2019, 20190501},
};

}  // namespace

Era EraOfDay(int year, int month, int day, const wchar_t* gengo, int gan) {
  const long long date = static_cast<long long>(year) * 10000 + month * 100 + day;
  bool known = gengo == nullptr || gengo[0] == L'\0';
  for (const EraStart& era : Eras) known = known || std::wcscmp(gengo, era.name) == 0;
  // The result keeps the caller's gengo pointer, so that text must outlive it. Earlier dates fall
  // through to the table.
  if (!known && date >= static_cast<long long>(gan) * 10000 + 101) return {gengo, gan};
  Era found{nullptr, 0};
  for (const EraStart& era : Eras) {
    // The last match wins, so the table must stay in ascending order: 20190430 still gives 平成.
    if (date >= era.firstDay) found = {era.name, era.firstYear};
  }
  return found;
}
