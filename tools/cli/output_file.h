#pragma once
#include <cstdio>
#include <string>

#include "platform/write_file.h"

// The bytes to standard output (path empty or "-") or, whole, to the file at
// path. ExitOk, or a message on stderr and ExitNotFound when the file cannot
// be written.
int WriteOutput(const std::string& path, const std::string& bytes);

// An output written piece by piece, so that a long one is never held whole:
// standard output as it goes, or a file as WriteOutput writes it, each part
// going into its synced temporary and the whole renamed over the file at the
// end.
struct OutputStream {
  std::string path;
  WholeFileStream file;  // unused for standard output
};

// ExitOk, or a message and ExitNotFound when the file cannot be begun.
int OpenOutput(const std::string& path, OutputStream& out);
void WriteOutputPart(OutputStream& out, const std::string& bytes);
// ExitOk when the file was written whole, or a message and ExitNotFound.
int CloseOutput(OutputStream& out);
