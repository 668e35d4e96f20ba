#pragma once
// The native backend's registry: process-wide, in memory, mirrored from and
// to registry export files.
#include <string>

#include "settings/reg_file.h"

// Replaces the registry with the file's keys. 0 and error on failure (the
// registry is then unchanged).
int LoadRegistryFile(const std::string& path, std::string& error);
// Writes the given keys in the 5.00 form. 0 and error on failure.
int WriteRegistryFile(const std::string& path, const RegFile& file, std::string& error);
// The registry's content.
RegFile& NativeRegistry();
