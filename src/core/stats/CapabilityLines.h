#pragma once

// The capability figures as text: the tables of the report, drawn on the page and on screen, and
// the same as lines in the window's text pane. The limits and the target as the method keeps
// them; figures with six significant digits at least and every digit of their whole part, the
// mean with as many as tell the limits apart; ppm and percentages with two decimals; all with
// the session's decimal mark.

#include "CapabilityData.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// A figure, or "no aplica" when it is absent.
QString FigureText(const std::optional<double>& value);
// A value with at least `digits` significant digits (6 to 17) and, below 1E16, every digit of its
// whole part, so that 999999,6 is never "1E6".
QString FigureText(double value, int digits);
// The fewest significant digits, 6 or more, that write the limits and the target of the
// specification as different texts.
int DigitsApart(const SpecLimits& spec);
// The normality p-value with three digits, "p = 0,123"; "p < 0,005" below that.
QString PValueClause(double p);
// A number with two decimals in fixed notation ("835,11"; "0,00" below 0,005).
QString FixedText(double value);

// One table of the report: its title, the headings of its value columns (empty for a single
// column) and its rows, each a label followed by one text per column.
struct FigureTable {
    QString title;
    QStringList columns;
    QList<QStringList> rows;
};

// "Datos del proceso", "Capacidad potencial (dentro)", "Capacidad global" and "Desempeño".
std::vector<FigureTable> CapabilityTables(const CapabilityData& data);

// The Anderson-Darling line: A², p and what they mean, or why the test does not apply; as one
// line, or as the figures and their meaning on lines of their own.
QString NormalityLine(const Capability& figures);
QStringList NormalityLines(const Capability& figures);

// Everything the report says, as lines: the title, the lots, each table, the normality line;
// for a specification that cannot be used, why.
QStringList CapabilityLines(const CapabilityData& data);
