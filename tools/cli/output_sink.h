#pragma once
// Where the commands' output goes: standard output, checked at every write,
// or a string (the fuzzer's and the tests' memory sink).
#include <cstddef>
#include <string>

// Every byte a command prints goes through here.
void WriteOut(const char* data, std::size_t size);
// One character: the end of a line, without a call of the whole writer.
void WriteOutChar(char c);
inline void WriteOut(const std::string& text) { WriteOut(text.data(), text.size()); }

// Output into *sink from now on (nullptr: standard output again); clears the
// remembered write error.
void UseMemorySink(std::string* sink);

// Flushes standard output. ExitOk when every write went through, else
// "sorvel: cannot write standard output: …" on stderr and ExitNotFound.
int FinishOutput();
