#pragma once
#include <cstddef>
#include <string>

// Copies as much of text as fits into a field of capacity wchar_ts (> 0),
// always terminated; returns how many were copied.
std::size_t CopyWideTruncated(wchar_t* field, std::size_t capacity, const std::wstring& text);
