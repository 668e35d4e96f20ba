#pragma once
#include <cstdio>
#include <string>

// The bytes to standard output (path empty or "-") or to the file at path.
// ExitOk, or a message on stderr and ExitNotFound when the file cannot be written.
int WriteOutput(const std::string& path, const std::string& bytes);

enum class NewFileResult { Written, Exists, Failed };

// Creates the file at path with the bytes; never replaces one that is there.
NewFileResult WriteNewFile(const std::string& path, const std::string& bytes);

// An output written piece by piece, so that a long one is never held whole:
// standard output (path empty or "-") or the file at path.
struct OutputStream {
  std::FILE* file;
  std::string path;
  bool failed;
};

// ExitOk, or a message on stderr and ExitNotFound when it cannot be opened.
int OpenOutput(const std::string& path, OutputStream& out);
// Appends; a failure is kept for CloseOutput to report.
void WriteOutputPart(OutputStream& out, const std::string& bytes);
// ExitOk when every part was written, or a message and ExitNotFound.
int CloseOutput(OutputStream& out);
