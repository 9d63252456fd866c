#pragma once

// The application title that message boxes carry as their caption.

#include <QCoreApplication>
#include <QString>

// The application title: caption of plain messages and of the general error report. Unlike the
// main window's caption it has no accent on "Historica".
inline QString AppTitle() {
    return QCoreApplication::translate(
        "AppTitle", "Evaluación Historica de Métodos Analíticos por Cartas de Control");
}
