#pragma once

// The library's string table, numbers 1..92; an empty text for any other number.
const wchar_t* StringResource(int id);

// The same text as the table holds it, UTF-8, without decoding the table
// (the command-line tool prints UTF-8); "" for any other number.
const char* StringResourceUtf8(int id);
