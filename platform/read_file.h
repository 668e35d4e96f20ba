#pragma once
#include <cstddef>
#include <string>

enum class ReadFileResult { Ok, CannotOpen, CannotRead, NotRegular, TooLarge };

// Files from outside (event files, registry exports) are read whole only up
// to this size: a few hundred times what a year of events or a settings
// export takes.
constexpr std::size_t FileSizeLimit = std::size_t{4} << 20;  // 4 MiB

// The whole file's bytes (binary), only if it is a regular file of at most
// limit bytes; opening never waits (a FIFO without a writer is NotRegular at
// once). bytes is left as it was on failure.
ReadFileResult ReadWholeFile(const char* path, std::string& bytes, std::size_t limit = FileSizeLimit);

// The same by a wide path, opened as the characters it is: on Windows by the
// wide-character file API (no code-page conversion, which would best-fit "¥"
// to a backslash or "ë" to "e" and open some other file), elsewhere as UTF-8.
ReadFileResult ReadWholeFile(const std::wstring& path, std::string& bytes, std::size_t limit = FileSizeLimit);

// How many times ReadWholeFile was called in this process (for the soak's
// figures).
extern std::size_t WholeFileReads;

// A few words for a failed result ("not a regular file", "larger than 4 MiB").
const char* ReadFileProblem(ReadFileResult result);
