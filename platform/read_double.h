#pragma once

// A number as the platform's C library's wcstod reads it: the same value and
// the same end for every text. On Windows that library reads into the x87's
// extended format and then rounds to a double; ReadDoubleViaExtended does the
// same itself, so that the DLL carries no copy of the library's reader.
// Every text the reader sees is short (a registry value, a dialog's edit
// box), so its exact arithmetic need not be quick.
double ReadDouble(const wchar_t* text, wchar_t** end);

// Always this reader: rounded to nearest-even at 64 bits, then to a double
// (ties to even again); no errno.
double ReadDoubleViaExtended(const wchar_t* text, wchar_t** end);
