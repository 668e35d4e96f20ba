#pragma once
// The listing commands' records and their one writer: TAB-separated fields
// (the historical form, which scripts rely on) or one JSON object a line
// (--format json, laid out in docs/json.md). A command builds each record
// once; the writer picks the form.
#include <string>
#include <vector>

struct OutputField {
  const char* name;
  std::string tsv;   // the TSV text; a nested record's columns are joined by TABs
  std::string json;  // the JSON value, written out
  bool inTsv;
  bool inJson;
};

using OutputRecord = std::vector<OutputField>;

OutputField TextField(const char* name, const std::string& text);
OutputField TextField(const char* name, const std::wstring& text);
OutputField NumberField(const char* name, long long value);
// A decimal: JSON gets the shortest text that reads back, TSV the given text.
OutputField DecimalField(const char* name, double value, const std::string& tsv);
// "1"/"0" in TSV, true/false in JSON.
OutputField FlagField(const char* name, bool value);
// null in JSON; tsv is what TSV shows in its place.
OutputField NullField(const char* name, const std::string& tsv = "-");
// A time of day "HH:MM" in JSON (null when minuteOfDay < 0); TSV shows tsv.
OutputField TimeField(const char* name, int minuteOfDay, const std::string& tsv);
// Names: TSV joins them with 、, JSON makes an array of strings.
OutputField ListField(const char* name, const std::vector<std::wstring>& items);
// A nested record: TSV lays its TSV fields out as columns, JSON an object.
OutputField RecordField(const char* name, const OutputRecord& fields);
// An array of records in JSON; TSV shows tsv.
OutputField RecordListField(const char* name, const std::vector<OutputRecord>& records, const std::string& tsv);
// The field in one form only.
OutputField TsvOnly(OutputField field);
OutputField JsonOnly(OutputField field);

// "tsv" or "json" (empty: tsv); 0, or the usage error status.
int SetOutputFormat(const std::string& format);
// For a command's fast path that writes TSV lines itself.
bool JsonOutput();

enum class TsvLayout {
  Line,          // the fields on one line, TAB between them
  LinePerField,  // each field on its own line (one day's header lines)
};

// One record on stdout in the chosen format; JSON is always one line.
void PrintRecord(const OutputRecord& record, TsvLayout layout = TsvLayout::Line);

// The JSON text of a record, as PrintRecord writes it.
std::string JsonObject(const OutputRecord& record);

// A JSON string literal of UTF-8 text.
std::string JsonString(const std::string& text);
