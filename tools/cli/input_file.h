#pragma once
#include <string>

#include "platform/read_file.h"

// The whole file at path, or standard input for "-".
ReadFileResult ReadInput(const std::string& path, std::string& bytes);
