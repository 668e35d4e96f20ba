// The manual page, laid out from the words of --help.
#include <string>

#include "tools/cli/cli_options.h"
#include "tools/cli/commands.h"
#include "tools/cli/help_text.h"

namespace {

// Backslashes and minus signs as roff wants them; a line never starts with a
// control character.
std::string Roff(const std::string& text) {
  std::string out;
  for (const char ch : text) {
    if (ch == '\\') {
      out += "\\e";
    } else if (ch == '-') {
      out += "\\-";
    } else {
      out += ch;
    }
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

// A line "TERM: what it means" (a variable, a file) is a tagged paragraph,
// as man pages show them; any other line a plain one.
std::string Paragraphs(const std::string& text) {
  std::string out;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(pos, end - pos);
    const std::size_t colon = line.find(": ");
    if (colon != std::string::npos && colon > 0 && line.find(' ') > colon) {
      out += ".TP\n.B " + Roff(line.substr(0, colon)) + "\n" + Roff(line.substr(colon + 2)) + "\n";
    } else {
      if (pos != 0) out += ".PP\n";
      out += Roff(line) + "\n";
    }
    pos = end + 1;
  }
  return out;
}

std::string Upper(const char* text) {
  std::string out = text;
  for (char& ch : out) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return out;
}

}  // namespace

std::string ManPage() {
  std::string out = ".TH SORVEL 1 \"\" \"" + Roff(VersionText()) + "\" \"User Commands\"\n";
  // Unbroken words: names of files and options are typed as they stand.
  out += ".nh\n";
  out += ".SH NAME\nsorvel \\- the Japanese almanac (暦) in the terminal\n";
  out += ".SH SYNOPSIS\n.B sorvel\n[\\fIOPTIONS\\fR] \\fICOMMAND\\fR [\\fIARGS\\fR...]\n";
  out += ".SH DESCRIPTION\n" + Paragraphs(HelpIntro);
  out += ".SH COMMANDS\n";
  for (int i = 0; i < CliCommandCount; ++i) {
    const CliCommand& command = CliCommands[i];
    std::string synopsis;
    std::string summary;
    SplitUsage(command.usage, synopsis, summary);
    out += ".TP\n.B " + Roff(synopsis) + "\n" + Roff(summary) + "\n";
    out += ".IP\n" + Roff(command.text) + "\n.IP\nExample:\n.RS\n.nf\n" + Roff(command.example) +
           "\n.fi\n.RE\n";
  }
  out += ".SH OPTIONS\n";
  for (int i = 0; i < CliOptionCount; ++i) {
    const CliOption& option = CliOptionTable[i];
    out += ".TP\n.B " + Roff(option.flag) + "\n" + Roff(option.text) + "\n";
  }
  for (int i = 0; i < HelpSectionCount; ++i) {
    out += ".SH " + Upper(HelpSections[i].title) + "\n" + Paragraphs(HelpSections[i].text);
  }
  return out;
}
