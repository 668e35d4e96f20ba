// What the tool says about itself beyond its commands and options (whose
// words stand in their tables); help_render.cpp, man_page.cpp and
// bash_completion.cpp lay them out.
#include "tools/cli/help_text.h"

const char* const HelpIntro =
    "sorvel prints the Japanese almanac (暦) of the Today-screen item: the old lunar date, 六曜 and "
    "干支, the computed events, the sunrise and sunset and the item as it reads.\n"
    "Output is UTF-8, one record a line, fields separated by a TAB.";

const HelpSection HelpSections[] = {
    {"Data folder",
     "The event files (holidayYYYY.ini, userYYYY.ini, everyYear.ini) are read from --data DIR, "
     "else from $XDG_DATA_HOME/sorvel (~/.local/share/sorvel) when that folder exists, else from "
     "share/sorvel beside the installed program. A DataFolder setting from --settings or --set is "
     "used as given; the exported settings keep the device's own folder."},
    {"Dates",
     "DATES are days YYYY-MM-DD, months YYYY-MM, years YYYY, or ranges FIRST..LAST of them "
     "(2027-01-01..2027-03-31, 2027-01..2027-06); none is today.\n"
     "Times are \"YYYY-MM-DD HH:MM\"; none is now."},
    {"Colour",
     "today and month colour their output only on a terminal, never when NO_COLOR is set (not empty) "
     "or TERM is dumb, unless --color always asks. The item's white and black texts take the "
     "terminal's own foreground, so they read on a light background as on a dark one."},
    {"Exit status", "0 success, 1 the asked-for thing does not exist, 2 usage error."},
};
const int HelpSectionCount = static_cast<int>(sizeof HelpSections / sizeof HelpSections[0]);

void SplitUsage(const char* usage, std::string& synopsis, std::string& summary) {
  const std::string line = usage;
  const std::size_t gap = line.find("  ");
  if (gap == std::string::npos) {
    synopsis = line;
    summary.clear();
    return;
  }
  synopsis = line.substr(0, gap);
  const std::size_t start = line.find_first_not_of(' ', gap);
  summary = start == std::string::npos ? "" : line.substr(start);
}
