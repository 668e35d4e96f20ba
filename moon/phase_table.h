#pragma once
// The principal phases of the moon over the years the tool is asked about
// most, kept as a table: a day's answer is a lookup instead of some 130,000
// instructions of the moon's and the sun's series. The table holds exactly
// what PrincipalPhaseOfDay answers on each of its days (a test compares them
// day by day); the item does not link it.
#include <cstddef>
#include <cstdint>

constexpr int PhaseTableFirstYear = 1895;
constexpr int PhaseTableLastYear = 2105;

// One entry a phase, in the order of time: the JST minute counted from
// midnight of PhaseTableFirstYear-01-01, times 4, plus the quarter (0..3).
extern const std::uint32_t PhaseTable[];
extern const std::size_t PhaseTableSize;

// As PrincipalPhaseOfDay: the quarter (0..3) whose moment falls on the JST
// date and its minute, -1 when none does. Beyond the table's years the
// series answers.
int TabledPhaseOfDay(int year, int month, int day, int& minute);
