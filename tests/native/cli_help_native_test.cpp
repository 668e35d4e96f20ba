/*
 * Holds the help, the manual page, the bash completion and the choice of data folder against what
 * the sorvel command really does. The text of --help is the source for much of it: command names
 * are read out of it, then looked up one by one in "help NAME" and in the manual, so a command
 * added to the help is checked without touching these tests. The completion script runs in a real
 * bash, and the data folder tests run the command under changed environment variables.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/read_file.h"
#include "platform/utf8.h"
#include "resources/string_table.h"
#include "tests/native/cli_support.h"

namespace {

std::string ReadText(const std::string& path) {
  std::string bytes;
  ReadWholeFile(path.c_str(), bytes);
  return bytes;
}

// The command names of the "Commands" block of --help.
std::vector<std::string> ListedCommands(const std::string& help) {
  std::vector<std::string> names;
  // Starts at the heading, whose own line is then dropped; the block ends at the first empty line.
  // A help text without the word makes substr throw.
  std::istringstream in(help.substr(help.find("Commands")));
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line) && !line.empty()) {
    if (line[2] == ' ') continue;  // a summary under a long synopsis
    // A name starts in column 2 and ends at the next space. With no space left, the length wraps
    // to a huge number and substr takes the rest of the line.
    names.push_back(line.substr(2, line.find(' ', 2) - 2));
  }
  return names;
}

// roff's \- back to -, \e back to a backslash.
std::string Unroff(std::string text) {
  // This pass must come before the one for \e: a backslash restored first could stand before a
  // hyphen and be taken for \-.
  for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) text.replace(at, 2, "-");
  for (std::size_t at; (at = text.find("\\e")) != std::string::npos;) text.replace(at, 2, "\\");
  return text;
}

TEST(CliVersion, TheLibrarysVersionText) {
  const CliRun r = RunSorvel("--version");
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(Utf8FromWide(StringResource(92)) + "\n", r.out);
  // The literal catches a change of the string resource itself, which the comparison above would
  // follow silently.
  EXPECT_EQ("sorvel 0.21a\n", r.out);
  // --version wins even after a complete command, which then prints nothing of its own.
  EXPECT_EQ(r.out, RunSorvel("lunar 2012-04-21 --version").out);
}

TEST(CliHelp, EveryCommandExplainedWithAnExample) {
  const CliRun all = RunSorvel("--help");
  ASSERT_EQ(0, all.status);
  const std::vector<std::string> names = ListedCommands(all.out);
  // Without a minimum, a changed help layout that yields no names would let the loop below pass
  // without checking anything.
  ASSERT_GE(names.size(), 12u) << all.out;
  for (const std::string& name : names) {
    const CliRun help = RunSorvel("help " + name);
    EXPECT_EQ(0, help.status) << name;
    EXPECT_EQ(0u, help.out.find("usage: sorvel " + name)) << help.out;
    const std::size_t example = help.out.find("Example:\n  sorvel ");
    EXPECT_NE(std::string::npos, example) << name << ": " << help.out;
    // Both ways of asking must give the same text, byte for byte.
    const CliRun flag = RunSorvel(name + " --help");
    EXPECT_EQ(0, flag.status);
    EXPECT_EQ(help.out, flag.out) << name;
  }
  EXPECT_EQ(all.out, RunSorvel("help").out);
  for (const char* bad : {"help nope", "nope --help", "help lunar sun"}) {
    const CliRun r = RunSorvel(bad);
    EXPECT_EQ(2, r.status) << bad;
    EXPECT_EQ("", r.out);
    EXPECT_EQ(1, std::count(r.err.begin(), r.err.end(), '\n')) << r.err;
  }
  EXPECT_NE(std::string::npos, RunSorvel("help nope").err.find("nope"));
}

TEST(CliHelp, ManualPageFromTheSameWords) {
  const std::string man = Unroff(ReadText(std::string(SORVEL_DOC_DIR) + "/sorvel.1"));
  ASSERT_EQ(0u, man.find(".TH SORVEL 1 \"\" \"sorvel 0.21a\"")) << man.substr(0, 80);
  const std::string help = RunSorvel("--help").out;
  // Every command line and option of --help, and every example, in the page.
  std::istringstream in(help.substr(0, help.find("\nData folder:")));
  std::string line;
  int checked = 0;
  while (std::getline(in, line)) {
    // Takes option lines, which start with a dash after the indent, and command lines, which have
    // a run of at least three spaces before their summary. Other prose is passed over.
    if (line.rfind("  -", 0) == 0 || (line.rfind("  ", 0) == 0 && line.find("   ") != std::string::npos)) {
      // The head is the text from column 2 up to the next double space, that is the synopsis
      // without its summary.
      const std::string head = line.substr(2, line.find("  ", 2) - 2);
      // A line indented by four or more spaces continues a summary: the double space is found at
      // column 2 itself, so the head is empty.
      if (head.empty()) continue;
      EXPECT_NE(std::string::npos, man.find(".B " + head + "\n")) << head;
      ++checked;
    }
  }
  // Guards against a filter that no longer matches the help and so checks nothing.
  EXPECT_GE(checked, 20);
  // What a man page reader looks for, in man's order.
  const std::size_t exit = man.find("\n.SH EXIT STATUS\n");
  const std::size_t environment = man.find("\n.SH ENVIRONMENT\n");
  const std::size_t files = man.find("\n.SH FILES\n");
  ASSERT_NE(std::string::npos, exit);
  EXPECT_LT(exit, environment);
  EXPECT_LT(environment, files);
  // A missing heading is npos, the largest value, so the order check above would pass without
  // FILES. A missing ENVIRONMENT already fails there, since npos is less than nothing.
  EXPECT_NE(std::string::npos, files);
  for (const char* variable : {"NO_COLOR", "COLORTERM", "XDG_DATA_HOME", "TZ"}) {
    // The search starts at the ENVIRONMENT heading, so an earlier mention of the variable does not
    // count.
    EXPECT_NE(std::string::npos, man.find(std::string("\n.B ") + variable + "\n", environment)) << variable;
  }
  for (const std::string& name : ListedCommands(help)) {
    const std::string text = RunSorvel("help " + name).out;
    // 11 is the length of "Example:\n  ": eight characters, a newline and two spaces. All that
    // follows is taken, so the example has to stay the last part of a command's help.
    const std::string example = text.substr(text.find("Example:\n  ") + 11);
    EXPECT_NE(std::string::npos, man.find(example)) << example;
  }
}

// The completion, run by bash as it would complete a command line: words is
// COMP_WORDS as bash source, the last one the word being completed. Replies
// come back joined by |, in a folder with "my file.ini", "other.ini" and
// "a dir/".
TEST(CliCompletion, CommandsOptionsValuesAndFileNames) {
  const std::string folder = testing::TempDir() + "cli_completion";
  // Leftovers of an earlier run are removed first, as a stray file would turn up among the
  // replies.
  ASSERT_EQ(0, std::system(("rm -rf '" + folder + "' && mkdir -p '" + folder + "/a dir' && touch '" + folder +
                            "/my file.ini' '" + folder + "/other.ini'").c_str()));
  auto complete = [&](const std::string& words) {
    const std::string driver = folder + "/driver.sh";
    // The script does what bash does before it calls a completion function: it fills COMP_WORDS,
    // points COMP_CWORD at the last word and calls _sorvel. With no replies printf still uses its
    // format once, so "|" alone means none. The script lies in the folder being completed, so a
    // new case for a file name starting with d could meet it.
    std::ofstream(driver) << "source '" << SORVEL_DOC_DIR << "/sorvel.bash'\ncd '" << folder
                          << "'\nCOMP_WORDS=(" << words << ")\nCOMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                          << "_sorvel\nprintf '%s|' \"${COMPREPLY[@]}\"\n";
    std::string out;
    // Standard error is joined in, so a complaint from bash shows up as a wrong reply instead of
    // getting lost.
    if (std::FILE* pipe = popen(("bash '" + driver + "' 2>&1").c_str(), "r")) {
      char buffer[512];
      std::size_t n = 0;
      while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
      pclose(pipe);
    }
    return out;
  };
  const struct {
    const char* words;
    const char* replies;
  } cases[] = {
      {"sorvel greg", "gregorian|"},
      {"sorvel help hea", "header|"},
      {"sorvel --data /tmp parse us", "user|"},
      {"sorvel settings --set G", "Gengo=|Gan=|"},
      {"sorvel find --rok", "--rokuyo|"},  // one option, though two rows of help
      // Each command's own options and the common ones, nothing else.
      {"sorvel lunar --", "--set|--settings|--help|--version|--format|"},
      {"sorvel lunar --w", "|"},
      {"sorvel list --w", "--width|"},
      {"sorvel today --wi", "--width|"},
      {"sorvel month --mo", "--monday|"},
      {"sorvel lunar --mo", "|"},
      {"sorvel holidays --r", "|"},
      {"sorvel ics --r", "--rokuyo|--rekichu|"},
      {"sorvel --w", "--width|--weekday|"},  // no command yet: any option
      // Values, after the option or its = (which bash makes a word of its own).
      {"sorvel today --scale ''", "1|2|"},
      {"sorvel today --color = al", "always|"},
      {"sorvel today --color =", "auto|always|never|"},
      {"sorvel today --color=n", "--color=never|"},
      {"sorvel month --theme ''", "dark|light|"},
      {"sorvel month --color always --no", "--no-color|"},
      // Past options and their values to the command and its arguments.
      {"sorvel --set Gan = 2019 lun", "lunar|"},
      {"sorvel --data = /tmp parse us", "user|"},
      {"sorvel --color = always tod", "today|"},
      {"sorvel ics --rokuyo --months 3 --o", "--output|"},
      {"sorvel help header ''", "|"},
      // File and folder names with spaces, typed plain, escaped or quoted.
      {"sorvel parse user 2027 my", "my file.ini|"},
      {"sorvel ics --output 'my\\ f'", "my file.ini|"},
      {"sorvel ics --output \"'my\"", "my file.ini|"},
      {"sorvel ics --output = my", "my file.ini|"},
      {"sorvel --data a", "a dir|"},
      {"sorvel --data o", "|"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.replies, complete(c.words)) << c.words;
  std::system(("rm -rf '" + folder + "'").c_str());
}

// Builds two data folders, one under an XDG folder and one under a home folder, whose files name
// the same day differently. The name that shows up in the list tells which folder was read.
class CliDataFolder : public testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of this fixture can run side by side.
    root = testing::TempDir() + "cli_data_" + testing::UnitTest::GetInstance()->current_test_info()->name();
    std::system(("rm -rf '" + root + "' && mkdir -p '" + root + "/xdg/sorvel' '" + root + "/home/.local/share/sorvel'").c_str());
    Write(root + "/xdg/sorvel/user2013.ini", "[03]\n8=from-xdg\n");
    Write(root + "/home/.local/share/sorvel/user2013.ini", "[03]\n8=from-home\n");
  }
  void TearDown() override { std::system(("rm -rf '" + root + "'").c_str()); }
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string Subject(const std::string& environment) {
    // The moment lies three days before the entries of 8 March.
    const CliRun r = RunSorvelWith(environment, "list \"2013-03-05 09:00\" --set ListMonth=0");
    EXPECT_EQ(0, r.status) << r.err;
    return r.out.find("from-xdg") != std::string::npos    ? "xdg"
           : r.out.find("from-home") != std::string::npos ? "home"
                                                          : "none";
  }
  std::string root;
};

TEST_F(CliDataFolder, XdgThenHomeThenNothing) {
  const std::string home = "HOME='" + root + "/home'";
  EXPECT_EQ("xdg", Subject(home + " XDG_DATA_HOME='" + root + "/xdg'"));
  EXPECT_EQ("home", Subject(home + " XDG_DATA_HOME="));
  EXPECT_EQ("home", Subject(home + " XDG_DATA_HOME=relative/ignored"));
  // An empty or relative XDG_DATA_HOME counts as unset and leads to the home folder. An absolute
  // one that does not exist is still the choice: no fallback, no events, and status 0.
  EXPECT_EQ("none", Subject(home + " XDG_DATA_HOME='" + root + "/absent'"));
  // --data and a DataFolder setting win over the default.
  const std::string xdg = home + " XDG_DATA_HOME='" + root + "/xdg'";
  CliRun r = RunSorvelWith(xdg, "list \"2013-03-05 09:00\" --data '" + root + "/home/.local/share/sorvel'");
  EXPECT_NE(std::string::npos, r.out.find("from-home")) << r.out << r.err;
  r = RunSorvelWith(xdg, "list \"2013-03-05 09:00\" --set 'DataFolder=" + root + "/home/.local/share/sorvel'");
  EXPECT_NE(std::string::npos, r.out.find("from-home")) << r.out << r.err;
}

TEST_F(CliDataFolder, SettingsKeepTheDevicesFolderAndAMissingFolderIsAnError) {
  const std::string xdg = "XDG_DATA_HOME='" + root + "/xdg'";
  CliRun r = RunSorvelWith(xdg, "settings");
  // The setting is printed as the device has it, not as the folder that was found through the
  // environment.
  EXPECT_EQ(0u, r.out.find("DataFolder\t\\My Documents\\\n")) << r.out.substr(0, 60);
  r = RunSorvelWith(xdg, "list \"2013-03-05 09:00\" --data '" + root + "/missing'");
  EXPECT_EQ(2, r.status);
  EXPECT_EQ("", r.out);
  // Unlike the default folder, one named on the command line has to exist.
  EXPECT_EQ("sorvel: --data " + root + "/missing: no such folder\n", r.err);
}

}  // namespace
