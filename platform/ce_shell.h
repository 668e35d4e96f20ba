#pragma once
// Calls that only Windows CE's shell has; the desktop build gets stand-ins.
#include "platform/win_types.h"

#ifdef _WIN32
// Switches the input method of the calling thread on or off.
BOOL ImmEnableIME(BOOL enable);
#endif
