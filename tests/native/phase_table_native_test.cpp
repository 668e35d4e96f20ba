// The table of the moon's phases against the series, every day of its years.
// With SORVEL_WRITE_PHASE_TABLE=1 the series' answers are written as the
// table instead (moon/phase_table_data.cpp), to be committed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "calendar/day_number.h"
#include "moon/moon_phase.h"
#include "moon/phase_table.h"

namespace {

const char* const DataPath = SORVEL_SOURCE_DIR "/moon/phase_table_data.cpp";

void WriteTable(const std::vector<std::uint32_t>& entries) {
  std::ofstream out(DataPath, std::ios::trunc);
  out << "// Written by tests/native/phase_table_native_test.cpp from the series:\n"
         "//   SORVEL_WRITE_PHASE_TABLE=1 build/native/bin/native_tests --gtest_filter='PhaseTable.*'\n"
         "#include \"moon/phase_table.h\"\n\n"
         "const std::uint32_t PhaseTable[] = {\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out << (i % 8 == 0 ? "    " : " ") << entries[i] << "u," << (i % 8 == 7 || i + 1 == entries.size() ? "\n" : "");
  }
  out << "};\nconst std::size_t PhaseTableSize = sizeof PhaseTable / sizeof PhaseTable[0];\n";
  ASSERT_TRUE(out.good()) << DataPath;
}

TEST(PhaseTable, EveryDayAnswersAsTheSeries) {
  const bool write = std::getenv("SORVEL_WRITE_PHASE_TABLE") != nullptr;
  const int first = DayNumberFromDate(PhaseTableFirstYear, 1, 1);
  const int last = DayNumberFromDate(PhaseTableLastYear, 12, 31);
  std::vector<std::uint32_t> entries;
  int wrong = 0;
  int phases = 0;
  for (int n = first; n <= last; ++n) {
    int y = 0, m = 0, d = 0;
    DateFromDayNumber(n, y, m, d);
    int minute = -1;
    const int quarter = PrincipalPhaseOfDay(y, m, d, minute);
    if (quarter >= 0) {
      ++phases;
      entries.push_back(static_cast<std::uint32_t>(((n - first) * 1440 + minute) * 4 + quarter));
    }
    if (write) continue;
    int tabledMinute = -1;
    const int tabled = TabledPhaseOfDay(y, m, d, tabledMinute);
    if (tabled != quarter || (quarter >= 0 && tabledMinute != minute)) {
      if (++wrong <= 10) {
        ADD_FAILURE() << y << '-' << m << '-' << d << ": series " << quarter << ' ' << minute << ", table " << tabled
                      << ' ' << tabledMinute;
      }
    }
  }
  if (write) {
    WriteTable(entries);
    return;
  }
  EXPECT_EQ(0, wrong) << "days the table answers otherwise than the series";
  // Every quarter of every lunation of the years: none lost between two days.
  EXPECT_GT(phases, (PhaseTableLastYear - PhaseTableFirstYear + 1) * 4 * 12);
  EXPECT_EQ(static_cast<std::size_t>(phases), PhaseTableSize);
}

// Beyond the table, and on dates that run on past their month, the series
// answers as it always did.
TEST(PhaseTable, OutsideItsDaysTheSeriesAnswers) {
  const int days[][3] = {{PhaseTableFirstYear - 1, 12, 30}, {PhaseTableLastYear + 1, 1, 2}, {1700, 3, 14},
                         {2300, 11, 20},                    {2026, 1, 34},                 {2026, 2, 0}};
  for (const auto& day : days) {
    for (int step = 0; step < 8; ++step) {
      int a = -1, b = -1;
      const int series = PrincipalPhaseOfDay(day[0], day[1], day[2] + step, a);
      EXPECT_EQ(series, TabledPhaseOfDay(day[0], day[1], day[2] + step, b)) << day[0] << '-' << day[1] << '-' << day[2] + step;
      if (series >= 0) {
        EXPECT_EQ(a, b);
      }
    }
  }
}

}  // namespace
