#pragma once
// The calendar's computed events written into the item's ListMap.

void AddMonthEvents(int year, int month);
void AddSanrinboDays(int year, int month);
int AddSolarTerm(int year, int index);
