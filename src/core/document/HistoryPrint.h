#pragma once

// "Archivo › Imprimir historial": the history of a method file on paper for its periodic review,
// with the entries, their changes, the signatures and the verdict as the history window says them.

#include <QString>
#include <QStringList>

class PrintDevice;

// One job: on every page the heading (the file's name, "Historial del método") and "Página k de
// N", then the lines, each wrapped to the page's width and never split across a page's end; a
// line that starts with blanks (a change) stands in under its entry, and the lines a line wraps
// into stand in under it.
void PrintHistory(PrintDevice& device, const QString& fileName, const QStringList& lines);
