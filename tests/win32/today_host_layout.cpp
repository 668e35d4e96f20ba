// Compiled alone by the 32-bit compiler (syntax only): the record's
// static_asserts hold for the host's 32-bit layout too.
#include "platform/today_host.h"
