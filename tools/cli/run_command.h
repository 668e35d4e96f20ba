#pragma once

// The whole command line, as main runs it: parse, run the command, check
// that its output was written. The exit status.
int RunCommandLine(int argc, char** argv);
