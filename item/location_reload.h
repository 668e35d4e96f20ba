#pragma once

// After LoadLocation on the location-reload message: the next refresh
// recomputes the sun bar and the temporal clock for the new place.
void ResetAfterLocationReload();
