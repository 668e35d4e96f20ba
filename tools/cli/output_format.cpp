#include "tools/cli/output_format.h"
#include "platform/format_text.h"

#include <cstdio>

#include "platform/utf8.h"
#include "tools/cli/cli.h"
#include "tools/cli/printable_text.h"

namespace {
bool Json = false;
}

OutputField TextField(const char* name, const std::string& text) { return {name, text, {}, FieldKind::Text}; }
OutputField TextField(const char* name, const std::wstring& text) {
  return {name, Utf8FromWide(text), {}, FieldKind::Text};
}
OutputField NumberField(const char* name, long long value) {
  return {name, std::to_string(value), {}, FieldKind::Number};
}
OutputField FlagField(const char* name, bool value) { return {name, value ? "1" : "0", {}, FieldKind::Flag}; }
OutputField NullField(const char* name) { return {name, "-", {}, FieldKind::Null}; }
OutputField ListField(const char* name, const std::vector<std::wstring>& items) {
  OutputField field{name, "", {}, FieldKind::List};
  for (const std::wstring& item : items) {
    field.items.push_back(Utf8FromWide(item));
    field.text += (field.items.size() > 1 ? "、" : "") + field.items.back();
  }
  return field;
}

int SetOutputFormat(const std::string& format) {
  if (format.empty() || format == "tsv") {
    Json = false;
  } else if (format == "json") {
    Json = true;
  } else {
    return UsageError("--format " + format + ": expected tsv or json");
  }
  return 0;
}

bool JsonOutput() { return Json; }

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    const unsigned char byte = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      FormatInto(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      // A C1 control: valid JSON as it is, but a terminal showing the line would obey it.
      char escape[8];
      FormatInto(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(text[++i]));
      out += escape;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

void PrintRecord(const OutputRecord& record) {
  std::string line;
  if (!Json) {
    for (std::size_t i = 0; i < record.size(); ++i) line += (i ? "\t" : "") + PrintableUtf8(record[i].text);
    PrintLine(line);
    return;
  }
  line = "{";
  for (std::size_t i = 0; i < record.size(); ++i) {
    const OutputField& field = record[i];
    line += (i ? "," : "") + JsonString(field.name) + ":";
    switch (field.kind) {
      case FieldKind::Text:
        line += JsonString(field.text);
        break;
      case FieldKind::Number:
        line += field.text;
        break;
      case FieldKind::Flag:
        line += field.text == "1" ? "true" : "false";
        break;
      case FieldKind::Null:
        line += "null";
        break;
      case FieldKind::List:
        line += "[";
        for (std::size_t k = 0; k < field.items.size(); ++k) line += (k ? "," : "") + JsonString(field.items[k]);
        line += "]";
        break;
    }
  }
  PrintLine(line + "}");
}
