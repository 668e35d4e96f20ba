#include "platform/content_lines.h"

#include <vector>

#include "platform/utf8.h"

namespace {

constexpr std::size_t LineLimit = 75;

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::vector<std::string> LogicalLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    // libical may fold a line just before its LF, leaving its CR alone on the line.
    while (!line.empty() && line.back() == '\r') line.pop_back();
    pos = end + 1;
    if (!lines.empty() && !line.empty() && (line[0] == ' ' || line[0] == '\t')) {
      lines.back() += line.substr(1);
    } else {
      lines.push_back(line);
    }
  }
  return lines;
}

}  // namespace

bool ContentLinesFolded(const std::string& text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) return false;
    const std::size_t length = end - pos;
    if (length > LineLimit || text.find_first_of("\r\n", pos) != end) return false;
    if (!IsUtf8(text.data() + pos, length)) return false;
    pos = end + 2;
  }
  return true;
}

std::string FoldContentLines(const std::string& text) {
  std::string out;
  for (const std::string& line : LogicalLines(text)) {
    std::size_t pos = 0;
    std::size_t room = LineLimit;
    do {
      std::size_t cut = line.size() - pos <= room ? line.size() : pos + room;
      // Back to the start of the character the limit falls in.
      while (cut < line.size() && cut > pos && IsContinuation(line[cut])) --cut;
      if (cut == pos) cut = pos + room;  // no character start within reach: not UTF-8 anyway
      if (pos > 0) out += ' ';
      out.append(line, pos, cut - pos);
      out += "\r\n";
      pos = cut;
      room = LineLimit - 1;
    } while (pos < line.size());
  }
  return out;
}
