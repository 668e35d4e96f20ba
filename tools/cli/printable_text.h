#pragma once
// Text from event files and settings on its way to a terminal, a TSV line or
// an iCalendar file: no control character gets through to retitle a window,
// clear a screen or shift a column. A TAB becomes a space, any other C0 or
// C1 control and DEL becomes U+FFFD.
#include <string>

std::wstring PrintableText(const std::wstring& text);
// The same over UTF-8.
std::string PrintableUtf8(const std::string& text);
