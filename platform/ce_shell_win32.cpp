#include "platform/ce_shell.h"

#include <imm.h>

BOOL ImmEnableIME(BOOL enable) {
  // The desktop can only switch the input method off, for thread 0 = this one.
  if (enable) return TRUE;
  return ImmDisableIME(0);
}
