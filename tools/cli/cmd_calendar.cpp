// sorvel lunar, sorvel gregorian.
#include <cstdio>

#include "calendar/lunar_calendar.h"
#include "tools/cli/commands.h"

namespace {
const wchar_t* const RokuyoNames[6] = {L"大安", L"赤口", L"先勝", L"友引", L"先負", L"仏滅"};
}

int RunLunar(const CliOptions&, const std::vector<std::string>& args) {
  if (args.empty()) return UsageError("lunar needs at least one DATE (YYYY-MM-DD)");
  struct Parsed {
    int y, m, d;
  };
  std::vector<Parsed> dates;
  for (const std::string& arg : args) {
    Parsed p{};
    if (!ParseDate(arg, p.y, p.m, p.d)) return UsageError("bad date " + arg + " (YYYY-MM-DD)");
    dates.push_back(p);
  }
  int status = ExitOk;
  for (std::size_t i = 0; i < dates.size(); ++i) {
    NamedDate date = MakeNamedDate(dates[i].y, dates[i].m, dates[i].d);
    if (!GregorianToLunar(date)) {
      PrintLine(args[i] + "\t-");
      status = ExitNotFound;
      continue;
    }
    wchar_t line[128];
    std::swprintf(line, 128, L"%ls\t%d\t%d\t%d\t%ls", std::wstring(args[i].begin(), args[i].end()).c_str(),
                  date.year, date.month, date.day, RokuyoNames[RokuyoIndex(date.month, date.day)]);
    PrintLine(std::wstring(line));
  }
  return status;
}

int RunGregorian(const CliOptions&, const std::vector<std::string>& args) {
  if (args.size() != 3) return UsageError("gregorian needs LY LM LD");
  int v[3] = {};
  for (int i = 0; i < 3; ++i) {
    if (!ParseInt(args[static_cast<std::size_t>(i)], v[i])) {
      return UsageError("bad number " + args[static_cast<std::size_t>(i)]);
    }
  }
  if (v[1] == 0 || v[1] < -12 || v[1] > 12) return UsageError("bad lunar month " + args[1]);
  if (v[2] < 1 || v[2] > 30) return UsageError("bad lunar day " + args[2]);
  NamedDate date = MakeNamedDate(v[0], v[1], v[2]);
  if (!LunarToGregorian(date)) return ExitNotFound;
  char line[32];
  std::snprintf(line, sizeof line, "%04d-%02d-%02d", date.year, date.month, date.day);
  PrintLine(std::string(line));
  return ExitOk;
}
