#pragma once
// Files the tool writes appear whole or not at all: the bytes go to a
// temporary file beside the target, are synced, and are renamed over it.
#include <string>

// Replaces the file at path with the bytes. A symlink is followed (the link
// stays); an existing target that is not a regular file (a device, a FIFO,
// a terminal) is written in place. A replaced file keeps its mode, less the
// set-user and set-group bits. Temporary files of this target left by a
// writer that is gone are removed first. False and error set on failure,
// the old file untouched and no temporary file left.
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error);

enum class NewFileResult { Written, Exists, Failed };

// Creates the file at path with the bytes, whole, never replacing anything
// that is there (a dangling symlink included).
NewFileResult CreateWholeFile(const std::string& path, const std::string& bytes, std::string& error);
