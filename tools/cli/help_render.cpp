// sorvel --help, sorvel help COMMAND, sorvel --version.
#include <cstdio>
#include <vector>

#include "platform/utf8.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "tools/cli/cli.h"
#include "tools/cli/commands.h"
#include "tools/cli/help_text.h"
#include "tools/cli/output_sink.h"

namespace {

// Counted in terminal columns, not bytes, so Japanese and Latin lines break at the same visible
// width.
constexpr std::size_t LineWidth = 78;

// Terminal columns of UTF-8 text: East Asian characters take two.
std::size_t Columns(const std::string& text) {
  std::size_t columns = 0;
  // 六曜 is six bytes of UTF-8 but four columns.
  for (const wchar_t ch : WideFromUtf8(text)) columns += ch >= 0x1100 ? 2 : 1;
  return columns;
}

// The words of one paragraph filled into lines of LineWidth columns, each indented.
std::string FillParagraph(const std::string& text, std::size_t indent) {
  // Runs of spaces shrink to one. A word wider than the line is never split: it gets a line to
  // itself and overruns.
  std::string out;
  std::string line(indent, ' ');
  std::size_t used = indent;
  bool empty = true;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', pos);
    if (start == std::string::npos) break;
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    const std::size_t width = Columns(word);
    // The 1 is the joining space: with 70 columns used, a word of 7 still fits and one of 8 moves
    // to the next line.
    if (!empty && used + 1 + width > LineWidth) {
      out += line + "\n";
      line.assign(indent, ' ');
      used = indent;
      empty = true;
    }
    if (!empty) {
      line += ' ';
      ++used;
    }
    line += word;
    used += width;
    empty = false;
    pos = end;
  }
  // A blank paragraph adds nothing, not even an empty line.
  if (!empty) out += line + "\n";
  return out;
}

// Each line of text is a paragraph of its own.
std::string Fill(const std::string& text, std::size_t indent) {
  std::string out;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    out += FillParagraph(text.substr(pos, end - pos), indent);
    // After the last paragraph this passes the text's size, which ends the loop.
    pos = end + 1;
  }
  return out;
}

std::string Pad(const std::string& text, std::size_t columns) {
  const std::size_t used = Columns(text);
  // At least one space is added even when the text fills its column, so it never runs into what
  // follows.
  return text + std::string(used < columns ? columns - used : 1, ' ');
}

}  // namespace

std::string VersionText() { return Utf8FromWide(StringResource(IDS_VERSION)); }

std::string HelpText() {
  std::string out = "usage: sorvel [OPTIONS] COMMAND [ARGS...]\n\n";
  out += Fill(HelpIntro, 0) + "\n";
  out += "Commands (sorvel help COMMAND explains one, with an example):\n";
  for (int i = 0; i < CliCommandCount; ++i) {
    std::string synopsis;
    std::string summary;
    SplitUsage(CliCommands[i].usage, synopsis, summary);
    // Summaries start at column 27: 2 of indent and 25 of padding. A synopsis of 23 still leaves
    // two spaces before it; a longer one sends the summary to the next line, at the same column.
    if (Columns(synopsis) > 23) {
      out += "  " + synopsis + "\n" + std::string(27, ' ') + summary + "\n";
    } else {
      out += "  " + Pad(synopsis, 25) + summary + "\n";
    }
  }
  out += "\nOptions (before or after the command):\n";
  for (int i = 0; i < CliOptionCount; ++i) {
    const CliOption& option = CliOptionTable[i];
    // A flag too wide for its column stands on a line of its own.
    const std::string text = Fill(option.text, 21);
    if (Columns(option.flag) > 17) {
      out += std::string("  ") + option.flag + "\n" + text;
    } else {
      // The flag takes the place of the first line's 21-space indent, which is cut off here. An
      // option's text must therefore not be blank: Fill would return an empty string and substr
      // would throw.
      out += "  " + Pad(option.flag, 19) + text.substr(21);
    }
  }
  for (int i = 0; i < HelpSectionCount; ++i) {
    out += std::string("\n") + HelpSections[i].title + ":\n" + Fill(HelpSections[i].text, 2);
  }
  return out;
}

std::string CommandHelpText(const std::string& name) {
  const CliCommand* command = FindCommand(name);
  if (command == nullptr) return "";
  std::string synopsis;
  std::string summary;
  SplitUsage(command->usage, synopsis, summary);
  // Fill ends its last line itself, so each further newline makes a blank line between the parts.
  return "usage: sorvel " + synopsis + "\n" + Fill(summary, 2) + "\n" + Fill(command->text, 0) +
         "\nExample:\n  " + command->example + "\n";
}

int RunHelp(const CliOptions&, const std::vector<std::string>& args) {
  if (args.size() > 1) return UsageError("help takes at most one COMMAND");
  if (args.empty()) {
    WriteOut(HelpText());
    return ExitOk;
  }
  const std::string text = CommandHelpText(args[0]);
  // Empty can only mean an unknown name, since the text of a known command begins with its usage
  // line.
  if (text.empty()) return UsageError("help: unknown command " + args[0]);
  WriteOut(text);
  return ExitOk;
}
