/*
 * Builds fields that carry their TSV and JSON texts side by side, then prints a record in the form
 * chosen by one flag shared across the file. SetOutputFormat has to run before the first record is
 * printed, or TSV is used. A field's json is already finished JSON, so JsonObject pastes it in as
 * it stands and nested records need no second escaping.
 */
#include "tools/cli/output_format.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/format_text.h"
#include "platform/utf8.h"
#include "tools/cli/cli.h"

namespace {
bool Json = false;
}

OutputField TextField(const char* name, const std::string& text) {
  return {name, text, JsonString(text), true, true};
}
OutputField TextField(const char* name, const std::wstring& text) { return TextField(name, Utf8FromWide(text)); }

OutputField NumberField(const char* name, long long value) {
  const std::string text = std::to_string(value);
  return {name, text, text, true, true};
}

OutputField DecimalField(const char* name, double value, const std::string& tsv) {
  // The longest %.17g text has 24 characters (sign, 17 digits, point, e-308), so 40 leaves room
  // for the terminator.
  char text[40];
  // The fewest digits that read back as the same double.
  for (int digits = 1; digits <= 17; ++digits) {
    // 29.53 is tried as 3e+01, 30, 29.5 and 29.53, where the loop stops; 17 digits are enough for
    // any finite double.
    FormatInto(text, sizeof text, "%.*g", digits, value);
    const double back = std::strtod(text, nullptr);
    if (!(back < value) && !(back > value)) break;
  }
  return {name, tsv, text, true, true};
}

OutputField FlagField(const char* name, bool value) {
  return {name, value ? "1" : "0", value ? "true" : "false", true, true};
}

OutputField NullField(const char* name, const std::string& tsv) { return {name, tsv, "null", true, true}; }

OutputField TimeField(const char* name, int minuteOfDay, const std::string& tsv) {
  if (minuteOfDay < 0) return NullField(name, tsv);
  char text[16];
  // The quotes belong to the JSON value: minute 545 gives "09:05". The % 100 holds the hour to two
  // digits so the text fits the buffer.
  FormatInto(text, sizeof text, "\"%02d:%02d\"", minuteOfDay / 60 % 100, minuteOfDay % 60);
  return {name, tsv, text, true, true};
}

OutputField ListField(const char* name, const std::vector<std::wstring>& items) {
  OutputField field{name, "", "[", true, true};
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string item = Utf8FromWide(items[i]);
    // The separator goes before every item but the first. An empty list leaves the TSV text empty
    // and the JSON as [].
    field.tsv += (i ? "、" : "") + item;
    field.json += (i ? "," : "") + JsonString(item);
  }
  field.json += "]";
  return field;
}

OutputField RecordField(const char* name, const OutputRecord& fields) {
  OutputField field{name, "", JsonObject(fields), true, true};
  bool first = true;
  for (const OutputField& f : fields) {
    // A skipped field must not leave an empty column, so the TAB depends on first and not on the
    // position.
    if (!f.inTsv) continue;
    field.tsv += (first ? "" : "\t") + f.tsv;
    first = false;
  }
  return field;
}

OutputField RecordListField(const char* name, const std::vector<OutputRecord>& records, const std::string& tsv) {
  OutputField field{name, tsv, "[", true, true};
  for (std::size_t i = 0; i < records.size(); ++i) field.json += (i ? "," : "") + JsonObject(records[i]);
  field.json += "]";
  return field;
}

OutputField TsvOnly(OutputField field) {
  field.inJson = false;
  return field;
}

OutputField JsonOnly(OutputField field) {
  field.inTsv = false;
  return field;
}

int SetOutputFormat(const std::string& format) {
  if (format.empty() || format == "tsv") {
    Json = false;
  } else if (format == "json") {
    Json = true;
  } else {
    // A refused format leaves the flag as it was.
    return UsageError("--format " + format + ": expected tsv or json");
  }
  return 0;
}

bool JsonOutput() { return Json; }

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char ch : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
    // characters in the test below 0x20.
    const unsigned char byte = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      FormatInto(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string JsonObject(const OutputRecord& record) {
  std::string text = "{";
  bool first = true;
  for (const OutputField& field : record) {
    if (!field.inJson) continue;
    text += (first ? "" : ",") + JsonString(field.name) + ":" + field.json;
    first = false;
  }
  return text + "}";
}

void PrintRecord(const OutputRecord& record, TsvLayout layout) {
  if (Json) {
    PrintLine(JsonObject(record));
    return;
  }
  if (layout == TsvLayout::LinePerField) {
    for (const OutputField& field : record) {
      if (field.inTsv) PrintLine(field.tsv);
    }
    return;
  }
  std::string line;
  bool first = true;
  for (const OutputField& field : record) {
    if (!field.inTsv) continue;
    line += (first ? "" : "\t") + field.tsv;
    first = false;
  }
  // With no TSV field in the record the line is empty but still printed, whereas LinePerField
  // prints nothing.
  PrintLine(line);
}
