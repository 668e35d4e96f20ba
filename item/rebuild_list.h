#pragma once

// ListMap anew for LocalNow's day: the every-year files, the holiday and user
// maps and ListMonth months of computed events, from today on.
void RebuildListMap();
