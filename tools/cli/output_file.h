#pragma once
#include <string>

// The bytes to standard output (path empty or "-") or to the file at path.
// ExitOk, or a message on stderr and ExitNotFound when the file cannot be written.
int WriteOutput(const std::string& path, const std::string& bytes);

enum class NewFileResult { Written, Exists, Failed };

// Creates the file at path with the bytes; never replaces one that is there.
NewFileResult WriteNewFile(const std::string& path, const std::string& bytes);
