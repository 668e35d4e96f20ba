#pragma once
// The 暦注 fields of a day record: choku, shuku, kyusei, senjitsu, moon_age.
#include "calendar/rekichu.h"
#include "tools/cli/output_format.h"

// null ("-") for what the day's year lacks; senjitsu is a list in JSON, the
// names joined by ・ (or -) in TSV. jsonOnly: the fields in JSON alone.
void AppendRekichuFields(OutputRecord& record, const Rekichu& notes, int year, int month, int day,
                         bool jsonOnly = false);
