#pragma once
#include <cstdio>
#include <string>

// The bytes to standard output (path empty or "-") or, whole, to the file at
// path. ExitOk, or a message on stderr and ExitNotFound when the file cannot
// be written.
int WriteOutput(const std::string& path, const std::string& bytes);

// An output written piece by piece, so that a long one is never held whole
// on its way to standard output; a file gets the whole at the end, written
// as WriteOutput writes it.
struct OutputStream {
  std::string path;
  std::string held;  // a file's bytes until CloseOutput
};

// ExitOk (nothing can fail before the first byte).
int OpenOutput(const std::string& path, OutputStream& out);
void WriteOutputPart(OutputStream& out, const std::string& bytes);
// ExitOk when the file was written whole, or a message and ExitNotFound.
int CloseOutput(OutputStream& out);
