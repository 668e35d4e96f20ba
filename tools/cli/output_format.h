#pragma once
// The listing commands' records: TAB-separated fields (the historical form,
// which scripts rely on) or JSON lines with named fields (--format json).
#include <string>
#include <vector>

enum class FieldKind { Text, Number, Flag, Null, List };

struct OutputField {
  const char* name;
  std::string text;  // the TSV text; for a Flag "1" or "0"; for Null "-"
  std::vector<std::string> items;  // a List: TSV joins them with 、, JSON makes an array
  FieldKind kind;
};

using OutputRecord = std::vector<OutputField>;

OutputField TextField(const char* name, const std::string& text);
OutputField TextField(const char* name, const std::wstring& text);
OutputField NumberField(const char* name, long long value);
OutputField FlagField(const char* name, bool value);
OutputField NullField(const char* name);
OutputField ListField(const char* name, const std::vector<std::wstring>& items);

// "tsv" or "json" (empty: tsv); 0, or the usage error status.
int SetOutputFormat(const std::string& format);
bool JsonOutput();

// One record a line on stdout, in the chosen format.
void PrintRecord(const OutputRecord& record);

// A JSON string literal of UTF-8 text.
std::string JsonString(const std::string& text);
