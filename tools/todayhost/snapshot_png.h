#pragma once
#include <windows.h>

// Writes what window shows (its whole window area) as a 24-bit PNG; 1 on success.
int WriteWindowPng(HWND window, const char* path);
