#pragma once
// Where the tool finds the event files on Linux: a chain of two folders. For
// each year and kind of file the first folder that has the file supplies it.
#include <string>

// $XDG_DATA_HOME/sorvel (or ~/.local/share/sorvel), whether it exists or
// not; empty without a home.
std::string UserDataFolder();

// share/sorvel beside the installed program (PREFIX/bin/sorvel).
std::string InstalledDataFolder();

// The chain's first folder when --data does not name one: the user's, else
// the installed one, so that nothing is read from the working directory.
std::string DefaultDataFolder();

bool IsFolder(const std::string& path);
