/*
 * Keeps a print job as a list of recorded pages: Begin and NewPage each append an empty canvas,
 * and PageCanvas hands out the last, so drawing lands on the newest page.
 */
#include "RecordingPrintDevice.h"

#include "platform/Errors.h"

bool RecordingPrintDevice::Begin() {
    if (beginFails)
        return false;
    ++jobsBegun;
    pages.append(RecordingCanvas());
    return true;
}

void RecordingPrintDevice::NewPage() {
    pages.append(RecordingCanvas());
}

QStringList RecordingPrintDevice::Texts(qsizetype page) const {
    QStringList texts;
    for (const QString& call : pages[page].Calls(QStringLiteral("text ")))
        texts.append(call.mid(5));
    return texts;
}

void RecordingPrintDevice::End() {
    if (endFails)
        throw FileError(QStringLiteral("Disk full"));
    ++jobsEnded;
}
