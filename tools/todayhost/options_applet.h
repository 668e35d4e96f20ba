#pragma once
#include <string>

// Plays the Today settings applet: shows dialog 500 of sorvel.dll with its
// export at ordinal 241, and creates no item window. With a folder, writes
// a PNG of each page of the sheet and of the colour picker into it, then
// cancels. Returns the process's exit code.
int RunOptionsApplet(const std::wstring& snapshotFolder);
