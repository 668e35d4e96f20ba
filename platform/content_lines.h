#pragma once
#include <string>

// iCalendar content lines: CRLF ends, at most 75 octets a line, a longer
// line folded onto lines that begin with a space.

// Whether every line ends with CRLF, holds at most 75 octets and is valid
// UTF-8 by itself (no character split by a fold).
bool ContentLinesFolded(const std::string& text);

// Unfolds the text and folds it again at 75 octets between characters.
// Lines may end with CRLF or LF; the result ends every line with CRLF.
std::string FoldContentLines(const std::string& text);
