#pragma once

// The library's string table, numbers 1..92; an empty text for any other number.
const wchar_t* StringResource(int id);
