#pragma once
// Where the tool finds the event files on Linux.
#include <string>

// $XDG_DATA_HOME/sorvel (or ~/.local/share/sorvel) when that folder exists,
// else share/sorvel beside the installed program when that exists, else the
// first (absent) one, so that nothing is read from the working directory.
std::string DefaultDataFolder();

bool IsFolder(const std::string& path);
