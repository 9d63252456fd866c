#pragma once

// The printed summary of an archive of methods: a landscape table of every row, its heading on
// every page, then the pages that list only what needs attention, each with the trace line.

#include "ArchiveSummary.h"
#include "platform/PrintDevice.h"

#include <QDateTime>

#include <vector>

struct SummaryBook {
    QString folder; // as the title names it
    SummaryOptions options;
    std::vector<SummaryRow> rows;
    // "lectura cancelada: 120 de 5000 archivos" when the reading stopped before the end; every
    // output says it first.
    QString incomplete = QString();
    // "filtro «coma»: 3 de 40 archivos" when a window's filter chose the rows; said next.
    QString filtered = QString();
};

// What every output of the book says first: the reading cancelled, the filter; empty for none.
QString SummaryNotes(const SummaryBook& book);

// "lectura cancelada: N de M archivos".
QString CancelledReading(qsizetype read, qsizetype files);
// "1 requiere atención", "5 requieren atención".
QString AttentionText(qsizetype count);

// "carpeta /lab/metodos · 5000 archivos · impreso 2026-12-14 15:20 +01:00 por jperez · evalhist
// 3.1.0+12.g1a2b3c4", to which each page adds its number.
QString SummaryTrace(const QString& folder, int files, const QDateTime& time, const QString& login,
                     const QString& version);

// What a print of the summary says of itself, printed now by the account that runs the program;
// the trace line only when asked for.
JobLabels SummaryJobLabels(const QString& folder, int files, bool trace,
                           const QDateTime& time = QDateTime::currentDateTime());

// The title of the summary's pages and documents.
QString SummaryTitle(const QString& folder);

// The summary as one job on the device: the table, then what needs attention. Each column is as
// wide as its widest cell where the page allows: a figure is never cut, a text wraps in its
// column, a row never split between pages; a file and its reasons are never split between pages
// unless they fill more than one.
void PrintArchiveSummary(PrintDevice& device, const SummaryBook& book);
