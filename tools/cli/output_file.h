#pragma once
#include <string>

// The bytes to standard output (path empty or "-") or, whole, to the file at
// path. ExitOk, or a message on stderr and ExitNotFound when the file cannot
// be written.
int WriteOutput(const std::string& path, const std::string& bytes);
