#pragma once
#include <string>

enum class ReadFileResult { Ok, CannotOpen, CannotRead };

// The whole file's bytes (binary). bytes is left as it was on failure.
ReadFileResult ReadWholeFile(const char* path, std::string& bytes);
