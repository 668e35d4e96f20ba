#pragma once
#include <string>

// Reads a settings export file (a .reg, or standard input for "-") into
// Settings; 0 and a message on failure.
int ReadSettingsExport(const std::string& path, std::string& error);
