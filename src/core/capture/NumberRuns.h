#pragma once

// Lot and rule numbers written as runs, as the question before dropping lots and the summaries of
// the signal rules show them.

#include <QString>

#include <vector>

// The words that join the numbers: between the ends of a run, between items, before the last one.
struct RunSeparators {
    QString range;
    QString item;
    QString last;
};

// Ascending numbers joined into items: three or more consecutive numbers make one run, "3 a 5",
// fewer stay single. With " a ", ", " and " y ", {3, 4, 5, 7, 9} gives "3 a 5, 7 y 9".
QString JoinRuns(const std::vector<int>& numbers, const RunSeparators& separators);
