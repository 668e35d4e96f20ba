/*
 * Keeps the count of whole-file reads and puts a failed read into words.
 */
#include "platform/read_file.h"

#include <cerrno>
#include <cstring>

std::size_t WholeFileReads = 0;

const char* ReadFileProblem(ReadFileResult result) {
  switch (result) {
    case ReadFileResult::Ok:
      return "read";
    case ReadFileResult::CannotOpen:
      // Reads errno as the failed open left it, so call this before anything that may change it.
      return std::strerror(errno);
    case ReadFileResult::CannotRead:
      return "read error";
    case ReadFileResult::NotRegular:
      return "not a regular file";
    case ReadFileResult::TooLarge:
      return "larger than 4 MiB";
  }
  return "read error";
}
