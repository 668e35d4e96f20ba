#pragma once
#include <string>

#include "platform/utf8.h"

// The settings and the three event maps back at their state at load.
void ResetProcessState();

// Prints wide text as UTF-8 in failure messages.
inline std::string U8(const std::wstring& text) { return Utf8FromWide(text); }
