#pragma once
// The tool's own documentation, one source for --help, `sorvel help COMMAND`,
// the manual page and the bash completion.
#include <string>

struct HelpSection {
  const char* title;  // "Data folder"
  const char* text;   // one paragraph a line
};

extern const char* const HelpIntro;
extern const HelpSection HelpSections[];
extern const int HelpSectionCount;

// "sorvel 0.21a", the library's version text.
std::string VersionText();

// The text of `sorvel --help`.
std::string HelpText();
// The text of `sorvel help COMMAND`, or empty for an unknown command.
std::string CommandHelpText(const std::string& name);

// The same documentation as a manual page (roff, section 1) and as a bash
// completion script.
std::string ManPage();
std::string BashCompletion();

// A command's usage line "NAME ARGS   summary" split at its first run of spaces.
void SplitUsage(const char* usage, std::string& synopsis, std::string& summary);
