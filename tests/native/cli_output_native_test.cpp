/*
 * Checks the forms sorvel's output can take: tab-separated or JSON, standard streams in place of
 * files, and coloured or plain text. JSON goes through Python, so it is judged by a separate
 * parser, and colours are judged by the escape sequences found in the output. Where the program
 * has to see a terminal it runs under script; otherwise it writes to a pipe. Scratch files carry
 * the running test's name and are removed by the code that wrote them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/native/cli_support.h"

namespace {

// The test's name in the path keeps two tests from overwriting each other's files. Call it only
// while a test runs, since current_test_info() is null otherwise.
std::string Scratch(const std::string& name) {
  return testing::TempDir() + "cli_output_" + testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
         name;
}

// The temporary stream closes the file at the end of the statement, so a command started next
// reads it whole.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A failure leaves a marker in the text, after whatever was printed before it, so that the
// caller's comparison fails.
std::string Capture(const std::string& command) {
  CliRun run = RunShell(command);
  if (run.status != 0) run.out += "<failed>";
  return run.out;
}

// Each line through Python's json parser, written back with sorted keys;
// "<failed>" when a line is not a JSON object.
std::vector<std::string> ParsedJsonLines(const std::string& output) {
  const std::string file = Scratch("lines.json");
  WriteFile(file, output);
  // The first bad line stops the script, so the result holds the lines before it and then the
  // marker. Sorted keys and fixed separators give each object one spelling, whatever order and
  // spacing the program used. The script stands in single quotes for the shell and so cannot
  // contain one.
  const std::string parsed = Capture(
      "python3 -c 'import json,sys\n"
      "for line in open(sys.argv[1], encoding=\"utf-8\"):\n"
      "  o = json.loads(line)\n"
      "  assert isinstance(o, dict)\n"
      "  print(json.dumps(o, ensure_ascii=False, sort_keys=True, separators=(\",\", \":\")))' '" +
      file + "' 2>/dev/null");
  std::vector<std::string> lines;
  std::istringstream in(parsed);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::remove(file.c_str());
  return lines;
}

TEST(CliFormat, JsonLinesParseWithNamedFieldsAndTsvStaysAsItWas) {
  const std::string user = Scratch("user2013.ini");
  // The file starts with a UTF-8 byte order mark, and the event's name has quotes and a backslash,
  // which JSON must escape.
  WriteFile(user, "\xEF\xBB\xBF[03]\n8=say \"hi\" \\ back\n");
  struct Case {
    std::string args;
    std::string firstRecord;  // as Python writes it back, keys sorted
    // Zero leaves the number open: there must be at least one record.
    std::size_t records;
  } cases[] = {
      {"lunar 2012-04-21 2009-12-31",
       R"j({"date":"2012-04-21","lunar":{"day":1,"leap":true,"month":3,"year":2012},"rokuyo":"先負"})j", 2},
      {"lunar 1899-01-01", R"j({"date":"1899-01-01","lunar":null,"rokuyo":null})j", 1},
      {"gregorian 2012 -3 1", R"j({"date":"2012-04-21"})j", 1},
      {"sun 2013-06-21", R"j({"date":"2013-06-21","sunrise":"04:25","sunset":"19:00"})j", 1},
      {"sunbar 2013-06-21",
       R"j({"date":"2013-06-21","december_sunrise":"06:46","december_sunset":"16:31","june_sunrise":"04:25","june_sunset":"19:00","sunrise":"04:25","sunset":"19:00"})j",
       1},
      {"--set Watokei=1 temporal \"2013-06-21 12:00\"", "", 1},
      {"events 2025-07-19..2025-07-22",
       R"j({"category":"雑節","date":"2025-07-19","name":"土用丑の日"})j", 2},
      {"parse user 2013 '" + user + "'", R"j({"date":"2013-03-08","name":"say \"hi\" \\ back"})j", 1},
      {"settings", R"j({"name":"DataFolder","value":"\\My Documents\\"})j", 58},
      {"header 2025-03-05",
       R"j({"date":"2025-03-05","date_line":"令和7年3月5日(水)","lunar_line":"如月六日 癸酉 先勝"})j", 1},
      {"list \"2025-03-05 12:00\" --set ListMonth=1", "", 0},
      {"find --rokuyo 大安 --weekday 土 2027-01",
       R"j({"choku":"執","date":"2027-01-02","events":[],"holiday":null,"kanshi":"辛巳","kyusei":"九紫","lunar":{"day":25,"leap":false,"month":11,"year":2026},"moon_age":24.1,"rokuyo":"大安","senjitsu":["天恩日","巳の日"],"shuku":"柳","weekday":"土"})j",
       1},
      {"find --holiday 2027-01-01",
       R"j({"choku":"定","date":"2027-01-01","events":[{"category":"祝日","name":"元日"},{"category":"行事","name":"お正月"}],"holiday":"元日","kanshi":"庚辰","kyusei":"八白","lunar":{"day":24,"leap":false,"month":11,"year":2026},"moon_age":23.1,"rokuyo":"仏滅","senjitsu":["天恩日"],"shuku":"鬼","weekday":"金"})j",
       1},
  };
  for (const Case& c : cases) {
    const CliRun tsv = RunSorvel(c.args);
    EXPECT_EQ(tsv.out, RunSorvel(c.args + " --format tsv").out) << c.args;
    // The formats must agree on the exit status too, also for lunar 1899-01-01, whose fields are
    // null.
    const CliRun json = RunSorvel(c.args + " --format json");
    EXPECT_EQ(tsv.status, json.status) << c.args << ": " << json.err;
    // header prints two lines of text for its one record, so its newline count is halved below;
    // the other commands print one line a record.
    const std::vector<std::string> lines = ParsedJsonLines(json.out);
    // One object for each TSV record.
    EXPECT_EQ(static_cast<std::size_t>(std::count(tsv.out.begin(), tsv.out.end(), '\n')) /
                  (c.args.rfind("header", 0) == 0 ? 2 : 1),
              lines.size())
        << c.args << "\n" << json.out;
    if (c.records > 0) {
      EXPECT_EQ(c.records, lines.size()) << c.args;
    } else {
      EXPECT_FALSE(lines.empty()) << c.args;
    }
    if (!c.firstRecord.empty() && !lines.empty()) {
      EXPECT_EQ(c.firstRecord, lines[0]) << c.args;
    }
  }
  std::remove(user.c_str());
  // The settings' values have their types.
  const std::vector<std::string> settings = ParsedJsonLines(RunSorvel("settings --format json").out);
  // Numbers stand bare and text is quoted; a colour such as CrText is text in hexadecimal form.
  for (const char* typed : {R"j({"name":"Gan","value":2019})j", R"j({"name":"Lat","value":35.68})j",
                            R"j({"name":"Gengo","value":"令和"})j", R"j({"name":"CrText","value":"0xFFFFFF"})j"}) {
    EXPECT_NE(settings.end(), std::find(settings.begin(), settings.end(), typed)) << typed;
  }

  const CliRun bad = RunSorvel("lunar 2012-04-21 --format xml");
  EXPECT_EQ(2, bad.status);
  EXPECT_EQ("sorvel: --format xml: expected tsv or json\n", bad.err);
  for (const char* drawing : {"today \"2013-03-05 12:00\"", "month 2027-01"}) {
    const CliRun r = RunSorvel(std::string(drawing) + " --format json");
    EXPECT_EQ(2, r.status) << drawing;
    EXPECT_NE(std::string::npos, r.err.find("--format")) << r.err;
  }
}

TEST(CliFormat, EveryEventHasItsCategory) {
  // Sanrinbo is switched on because 三りんぼう is among the names looked up below.
  const std::vector<std::string> lines = ParsedJsonLines(RunSorvel("events 2025-01 12 --set Sanrinbo=1 --format json").out);
  ASSERT_GT(lines.size(), 100u);
  std::map<std::string, std::string> seen;
  for (const std::string& line : lines) {
    // The searched text is 12 characters long, so the value starts at + 12 and runs to the next
    // quote; for the name the offset is 8. An escaped quote inside a name would cut it short, but
    // the names looked up have none.
    const std::size_t at = line.find("\"category\":\"");
    ASSERT_NE(std::string::npos, at) << line;
    const std::string category = line.substr(at + 12, line.find('"', at + 12) - at - 12);
    const std::size_t nameAt = line.find("\"name\":\"") + 8;
    seen[line.substr(nameAt, line.find('"', nameAt) - nameAt)] = category;
  }
  for (const auto& [name, category] :
       std::map<std::string, std::string>{{"冬至", "節気"}, {"立春", "節気"}, {"節分", "雑節"},
                                          {"彼岸入", "雑節"}, {"八十八夜", "雑節"}, {"土用丑の日", "雑節"},
                                          {"三りんぼう", "暦注"}, {"七夕", "行事"}, {"クリスマス", "行事"}}) {
    // A name that was never listed gives an empty category from seen, so a missing event fails
    // here as well.
    EXPECT_EQ(category, seen[name]) << name;
  }
}

TEST(CliFormat, DashIsStandardInputAndOutput) {
  // The export to standard output reads back through standard input.
  CliRun r = RunSorvel("settings --set Gan=1926 --set Gengo=昭和 --export - | " + std::string(SORVEL_CLI_PATH) +
                       " settings --settings -");
  // Status and stderr are those of the second sorvel, the last command of the pipeline.
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_NE(std::string::npos, r.out.find("\nGan\t1926\n")) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("\nGengo\t昭和\n"));
  r = RunSorvel("settings --export - --set List=2");
  // Eight bytes are compared at the start: the mark FF FE, then W, i and n, each with its zero
  // byte. The length is passed because a plain C string would end at the first zero.
  EXPECT_EQ(0u, r.out.find("\xFF\xFEW\0i\0n\0", 0, 8)) << "not UTF-16LE with a mark";
  // The section is the month and the key the day, so this is an event on 5 May.
  WriteFile(Scratch("in.ini"), "[05]\n5=kodomo\n");
  // Empty input is not an error: it has no events and ends with status 0.
  r = RunSorvel("parse user 2027 - < /dev/null");
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("", r.out);
  r = RunSorvel("parse everyyear 2027 - < '" + Scratch("in.ini") + "'");
  EXPECT_EQ("2027-05-05\tkodomo\n", r.out);
  std::remove(Scratch("in.ini").c_str());
}

TEST(CliParse, ASecondEventOnADayIsReportedAsOverridden) {
  const std::string file = Scratch("user.ini");
  // Day 8 comes three times with day 9 in between, so the first must win even when a later one
  // does not follow it directly.
  WriteFile(file, "[03]\n8=first\n9=alone\n8=second\n8=third\n");
  CliRun r = RunSorvel("parse user 2027 '" + file + "'");
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("2027-03-08\tfirst\n2027-03-09\talone\n", r.out);
  EXPECT_EQ("sorvel: " + file + ": 2027-03-08 \"second\" is overridden by \"first\" (the item keeps one a day)\n" +
                "sorvel: " + file + ": 2027-03-08 \"third\" is overridden by \"first\" (the item keeps one a day)\n",
            r.err);
  // Every-year events are all kept: nothing to report.
  r = RunSorvel("parse everyyear 2027 '" + file + "'");
  EXPECT_EQ("", r.err);
  EXPECT_EQ(4, std::count(r.out.begin(), r.out.end(), '\n'));
  std::remove(file.c_str());
}

// Runs the command on a pseudo-terminal (script), so that "auto" sees one.
std::string OnTerminal(const std::string& environment, const std::string& args) {
  // The command stands in double quotes for script, so args may hold single quotes but no double
  // ones. With -e script passes on the command's exit status, which Capture needs. env applies
  // assignments from left to right, so a COLORTERM in environment replaces the first one.
  return Capture("env COLORTERM=truecolor " + environment + " script -qec \"" + std::string(SORVEL_CLI_PATH) + " " + args +
                 "\" /dev/null");
}

TEST(CliColour, OnlyOnATerminalUnlessAskedAndNeverWithNoColor) {
  const std::string args = "today '2013-03-05 12:00' --set CrText=0xFFFFFF --set CrKText=0x00FF00";
  const std::string coloured = OnTerminal("TERM=xterm", args);
  // White text takes the terminal's own foreground; other colours are the item's.
  EXPECT_NE(std::string::npos, coloured.find("\x1b[39m平成25年3月5日")) << coloured;
  EXPECT_NE(std::string::npos, coloured.find("\x1b[38;2;0;255;0m")) << coloured;
  EXPECT_EQ(std::string::npos, coloured.find("\x1b[38;2;255;255;255m"));
  // An empty NO_COLOR does not switch colour off: the output is the same to the byte.
  EXPECT_EQ(coloured, OnTerminal("TERM=xterm NO_COLOR=", args));
  // A terminal that does not say it has 24-bit colour gets the 256-colour palette: 0x00FF00 is 46.
  for (const char* colorterm : {"COLORTERM=", "COLORTERM=yes"}) {
    const std::string fallback = OnTerminal(std::string("TERM=xterm ") + colorterm, args);
    // The palette's colour cube is numbered 16 + 36r + 6g + b with steps from 0 to 5, so full
    // green is 16 + 6 * 5 = 46.
    EXPECT_NE(std::string::npos, fallback.find("\x1b[38;5;46m")) << colorterm << fallback;
    EXPECT_EQ(std::string::npos, fallback.find("\x1b[38;2;")) << colorterm;
  }
  EXPECT_EQ(coloured, OnTerminal("TERM=xterm COLORTERM=24bit", args));
  for (const char* plain : {"TERM=xterm NO_COLOR=1", "TERM=dumb", "TERM=xterm NO_COLOR=1 --color=auto"}) {
    std::string environment = plain;
    std::string extra;
    // An entry may end in options for sorvel. Everything from the first " --" is moved to the
    // arguments, because env must not receive it: the third entry becomes TERM=xterm NO_COLOR=1
    // and --color=auto.
    if (const std::size_t flag = environment.find(" --"); flag != std::string::npos) {
      extra = environment.substr(flag);
      environment.resize(flag);
    }
    const std::string out = OnTerminal(environment, args + extra);
    EXPECT_EQ(std::string::npos, out.find('\x1b')) << plain;
    EXPECT_NE(std::string::npos, out.find("平成25年3月5日")) << plain;
  }
  EXPECT_EQ(std::string::npos, OnTerminal("TERM=xterm", args + " --color never").find('\x1b'));
  // Through a pipe: plain, unless asked for.
  EXPECT_EQ(std::string::npos, RunSorvel(args).out.find('\x1b'));
  // Asking for colour outright beats both the pipe and NO_COLOR.
  EXPECT_NE(std::string::npos, RunSorvelWith("NO_COLOR=1", args + " --color always").out.find("\x1b[39m"));
  const CliRun bad = RunSorvel(args + " --color sometimes");
  EXPECT_EQ(2, bad.status);
  EXPECT_EQ("sorvel: --color sometimes: expected auto, always or never\n", bad.err);
  // The last colour option wins, whichever of the two it is.
  EXPECT_NE(std::string::npos, RunSorvel(args + " --no-color --color=always").out.find('\x1b'));
  EXPECT_EQ(std::string::npos, RunSorvel(args + " --color=always --no-color").out.find('\x1b'));
  EXPECT_NE(std::string::npos, RunSorvel("month 2027-01 --no-color --color=always").out.find('\x1b'));
}

// The 24-bit colours of out's escapes, and out without its escapes.
std::vector<std::vector<int>> TrueColours(const std::string& out, std::string& plain) {
  std::vector<std::vector<int>> colours;
  plain.clear();
  for (std::size_t i = 0; i < out.size();) {
    if (out[i] != '\x1b') {
      plain += out[i++];
      continue;
    }
    // An escape is taken to run up to the next m, as colour sequences do. If no m follows, the
    // scan stops and the rest of the text is dropped.
    const std::size_t end = out.find('m', i);
    if (end == std::string::npos) break;
    int r = 0, g = 0, b = 0;
    // All three numbers must be read, so sequences such as \x1b[39m or the 256-colour form add no
    // colour, though they are still left out of plain.
    if (std::sscanf(out.substr(i, end - i + 1).c_str(), "\x1b[38;2;%d;%d;%dm", &r, &g, &b) == 3) {
      colours.push_back({r, g, b});
    }
    i = end + 1;
  }
  return colours;
}

// Weighted brightness from 0 to 255, cut to a whole number. Yellow {255, 255, 0} gives 225930 /
// 1000 = 225, and the dark blue {0, 0, 128} gives 14.
int Brightness(const std::vector<int>& c) { return (299 * c[0] + 587 * c[1] + 114 * c[2]) / 1000; }

TEST(CliColour, ALightThemeDarkensThePaleColoursOnly) {
  // Yellow, pink and a dark blue that reads on white as it is.
  const std::string args = "today '2013-03-05 12:00' --color always --set CrKText=0x00FFFF --set CrList=0xC080FF "
                           "--set CrHol=0x800000";
  std::string darkText, lightText;
  const auto dark = TrueColours(RunSorvelWith("COLORTERM=truecolor", args).out, darkText);
  const auto light = TrueColours(RunSorvelWith("COLORTERM=truecolor", args + " --theme light").out, lightText);
  // A theme may change colours but not text. With equal text and equally many colours, entry i of
  // one list can be compared with entry i of the other.
  EXPECT_EQ(darkText, lightText);
  ASSERT_EQ(dark.size(), light.size());
  ASSERT_NE(0u, dark.size());
  // Without this flag the loop would also pass on a page that has no pale colour at all.
  bool darkened = false;
  for (std::size_t i = 0; i < dark.size(); ++i) {
    // Under the light theme no colour may be brighter than 110: yellow at 225 and pink at 173 have
    // to come down, while blue at 14 must stay as it is.
    EXPECT_LE(Brightness(light[i]), 110) << i;
    if (Brightness(dark[i]) <= 110) {
      EXPECT_EQ(dark[i], light[i]) << i;
    } else {
      darkened = true;
      // The hue stays: the channels keep their order.
      EXPECT_EQ(dark[i][0] >= dark[i][1], light[i][0] >= light[i][1]) << i;
      EXPECT_EQ(dark[i][1] >= dark[i][2], light[i][1] >= light[i][2]) << i;
    }
  }
  EXPECT_TRUE(darkened);
  EXPECT_EQ(darkText, [&] {
    std::string text;
    TrueColours(RunSorvelWith("COLORTERM=truecolor", args + " --theme dark").out, text);
    return text;
  }());
  // The 256-colour palette follows the theme too: yellow (226) is none of its colours.
  const std::string palette = RunSorvelWith("COLORTERM=", args + " --theme light").out;
  EXPECT_NE(std::string::npos, palette.find("\x1b[38;5;")) << palette;
  EXPECT_EQ(std::string::npos, palette.find("\x1b[38;5;226m")) << palette;
  EXPECT_NE(std::string::npos, RunSorvelWith("COLORTERM=", args).out.find("\x1b[38;5;226m"));
  const CliRun bad = RunSorvel("month 2027-01 --theme sepia");
  EXPECT_EQ(2, bad.status);
  EXPECT_EQ("sorvel: --theme sepia: expected dark or light\n", bad.err);
  // A command that lists records refuses the option even with a valid value.
  EXPECT_EQ(2, RunSorvel("lunar 2027-01-01 --theme light").status);
}

}  // namespace
