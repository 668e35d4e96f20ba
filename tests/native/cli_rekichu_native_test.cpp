// sorvel rekichu, sekki, kou and moon against the almanac's worked dates.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/native/cli_support.h"

namespace {

// Splits the output into lines and each line into its tab-separated cells. getline yields nothing
// after a final tab, so a row whose last cell is empty comes out one cell short and fails the size
// checks. Empty output gives no rows.
std::vector<std::vector<std::string>> Rows(const std::string& out) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    std::string cell;
    while (std::getline(cells, cell, '\t')) fields.push_back(cell);
    rows.push_back(fields);
  }
  return rows;
}

TEST(CliRekichu, ColumnsOfWorkedDays) {
  // The dates are deliberately not in order: row n must belong to argument n.
  const CliRun r = RunSorvel("rekichu 2021-03-05 2010-03-17 2024-01-01 2022-05-04 2022-05-05 2022-01-17 2023-05-23");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto rows = Rows(r.out);
  ASSERT_EQ(rows.size(), 7u);
  // The sizes are asserted first because the checks below index the cells without looking.
  for (const auto& row : rows) ASSERT_EQ(row.size(), 6u) << row[0];
  EXPECT_EQ(rows[0][1], "納");
  EXPECT_EQ(rows[1][2], "参");
  EXPECT_EQ(rows[2][2], "畢");
  EXPECT_EQ(rows[2][3], "一白");
  EXPECT_EQ(rows[3][4], "母倉日・不成就日・八専・巳の日");
  EXPECT_EQ(rows[4][4], "大明日");
  EXPECT_EQ(rows[5][5], "14.4");
  EXPECT_EQ(rows[6][4], "天恩日・不成就日・巳の日");
}

TEST(CliRekichu, OutsideTheLunarYearsTheSenjitsuColumnIsADash) {
  // One date lies after the lunar years and one before. Neither is an error: the status stays 0
  // and the other columns are still filled.
  const CliRun r = RunSorvel("rekichu 2101-01-01 1899-12-31");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const auto& row : Rows(r.out)) {
    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[4], "-") << row[0];
    EXPECT_NE(row[1], "-") << row[0];
  }
}

TEST(CliRekichu, JsonCarriesTheSenjitsuAsAList) {
  const CliRun r = RunSorvel("rekichu 2022-01-07 --format json");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"senjitsu\":[\"大明日\",\"八専\",\"庚申の日\"]"), std::string::npos) << r.out;
  // The closing brace fixes the end of the number, so 4.45 would not match.
  EXPECT_NE(r.out.find("\"moon_age\":4.4}"), std::string::npos) << r.out;
}

TEST(CliRekichu, SekkiAndKouOfAYear) {
  const CliRun sekki = RunSorvel("sekki 2025");
  ASSERT_EQ(sekki.status, 0) << sekki.err;
  const auto terms = Rows(sekki.out);
  ASSERT_EQ(terms.size(), 24u);
  EXPECT_EQ(terms[0][1], "小寒");
  EXPECT_EQ(terms[2][0], "2025-02-03 23:10");
  EXPECT_EQ(terms[2][1], "立春");
  EXPECT_EQ(terms[11][0], "2025-06-21 11:42");
  EXPECT_EQ(terms[23][1], "冬至");
  EXPECT_EQ(terms[23][0].substr(0, 10), "2025-12-22");

  const CliRun kou = RunSorvel("kou 1901");
  ASSERT_EQ(kou.status, 0) << kou.err;
  const auto seasons = Rows(kou.out);
  ASSERT_EQ(seasons.size(), 72u);
  EXPECT_EQ(seasons[0][0] + " " + seasons[0][1], "1901-01-06 芹乃栄");
  // The 72 seasons are counted from the first one in January, so the last may begin in the next
  // calendar year.
  EXPECT_EQ(seasons[71][0] + " " + seasons[71][1], "1902-01-01 雪下出麦");
  // Twenty bytes are ten for the date, one for the tab and three for each of the three characters
  // in UTF-8.
  EXPECT_EQ(RunSorvel("kou 2025").out.substr(0, 20), "2025-01-05\t芹乃栄");
}

TEST(CliRekichu, MoonRiseSetAndPhase) {
  const CliRun r = RunSorvel("moon 2026-01-01..2026-01-03");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto rows = Rows(r.out);
  ASSERT_EQ(rows.size(), 3u);
  // A day without a phase has a dash in the last column, not an empty cell.
  EXPECT_EQ(rows[0][1] + " " + rows[0][2] + " " + rows[0][3], "14:02 4:22 -");
  // 満月 19:03 by the almanacs; the ephemerides differ by up to a minute.
  EXPECT_TRUE(rows[2][3] == "満月 19:02" || rows[2][3] == "満月 19:03") << rows[2][3];
  // A month has days without a rise or a set.
  const auto month = Rows(RunSorvel("moon 2026-01").out);
  ASSERT_EQ(month.size(), 31u);
  int dashes = 0;
  // Each comparison adds 0 or 1, so this counts the days without a rise plus those without a set.
  // The moon rises some 50 minutes later from day to day, so about once a month a date is skipped.
  for (const auto& row : month) dashes += (row[1] == "-") + (row[2] == "-");
  EXPECT_EQ(dashes, 2);
}

TEST(CliRekichu, BadArguments) {
  const struct {
    const char* args;
    int status;
    const char* err;
  } cases[] = {
      {"sekki", 2, "sekki takes one YEAR"},
      {"kou 2025 2026", 2, "kou takes one YEAR"},
      {"sekki 1600", 2, "bad year 1600"},
      {"sekki 20x5", 2, "bad year 20x5"},
      {"rekichu 2025-13", 2, "2025-13"},
  };
  // Bad arguments must be found before anything is printed, so the output has to be empty in each
  // case.
  for (const auto& c : cases) {
    const CliRun r = RunSorvel(c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.args;
  }
  // At the pole the moon stays up or down for days: a line a day all the same.
  const CliRun pole = RunSorvel("moon 2026-01 --set Lat=90");
  EXPECT_EQ(pole.status, 0);
  EXPECT_EQ(Rows(pole.out).size(), 31u);
}

}  // namespace
