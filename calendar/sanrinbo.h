#pragma once

// Adds every 三りんぼう day of that Gregorian month to ListMap.
void AddSanrinboDays(int year, int month);
