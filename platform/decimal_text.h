#pragma once
// Integers in decimal, as swprintf's %d, %lld and %0Nd write them, without
// swprintf's cost: the paint and the list build run them for every row.
#include <string>

void AppendDecimal(std::wstring& out, long long n);
// At least width characters, the sign included, zeros after the sign.
void AppendDecimal(std::wstring& out, long long n, int width);
// The same into UTF-8 text.
void AppendDecimal(std::string& out, long long n);
void AppendDecimal(std::string& out, long long n, int width);
// The same into a byte buffer with room for 21 + width characters; returns
// the end of what it wrote.
char* WriteDecimal(char* out, long long n, int width);
