# Reads an iCalendar file with the icalendar package, as a calendar program
# would, and prints each event: date, kind of date, summary, UID, categories.
# Also checks the raw lines: CRLF, at most 75 octets, each valid UTF-8.
import sys

import icalendar

raw = open(sys.argv[1], "rb").read()
lines = raw.split(b"\r\n")
if lines[-1] != b"":
    sys.exit("not CRLF-terminated")
for i, line in enumerate(lines[:-1]):
    if b"\n" in line or b"\r" in line:
        sys.exit(f"line {i + 1}: a bare line break")
    if len(line) > 75:
        sys.exit(f"line {i + 1}: {len(line)} octets")
    line.decode("utf-8")  # raises on a split character
calendar = icalendar.Calendar.from_ical(raw)
for event in calendar.walk("VEVENT"):
    start = event.decoded("DTSTART")
    end = event.decoded("DTEND")
    categories = event.get("CATEGORIES")
    print("\t".join([start.isoformat(), type(start).__name__, (end - start).days.__str__(),
                     str(event.get("SUMMARY")), str(event.get("UID")),
                     ",".join(str(c) for c in categories.cats)]))
