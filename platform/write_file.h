#pragma once
// Files the tool writes appear whole or not at all: the bytes go to a
// temporary file beside the target, are synced, and are renamed over it.
#include <cstddef>
#include <string>

// Replaces the file at path with the bytes. A symlink is followed (the link
// stays); an existing target that is not a regular file (a device, a FIFO,
// a terminal) is written in place. A replaced file keeps its mode, less the
// set-user and set-group bits. Temporary files of this target left by a
// writer that is gone are removed first. False and error set on failure,
// the old file untouched and no temporary file left.
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error);

// The same, written as it goes: BeginWholeFile opens the temporary (or, for
// a target that is no regular file, the target itself), AppendWholeFile adds
// bytes, remembering the first failure, and FinishWholeFile syncs it and
// renames it over the target, or on any failure removes it and leaves the
// old file untouched. A stream begun is finished or abandoned.
struct WholeFileStream {
  int fd = -1;
  std::string target;  // the path the temporary replaces, or the one written in place
  std::string temp;    // empty when the target is written in place
  std::string folder;  // the target's folder, with its slash (empty: the working folder)
  int error = 0;       // errno of the first failed write
};

bool BeginWholeFile(const std::string& path, WholeFileStream& stream, std::string& error);
void AppendWholeFile(WholeFileStream& stream, const char* data, std::size_t size);
bool FinishWholeFile(WholeFileStream& stream, std::string& error);
// Closes the stream and removes its temporary, the target untouched.
void AbandonWholeFile(WholeFileStream& stream);

enum class NewFileResult { Written, Exists, Failed };

// Creates the file at path with the bytes, whole, never replacing anything
// that is there (a dangling symlink included).
NewFileResult CreateWholeFile(const std::string& path, const std::string& bytes, std::string& error);
