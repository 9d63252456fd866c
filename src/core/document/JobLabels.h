#pragma once

// What a printed page or an exported file says of itself for a method: its title, who printed
// it, and the trace line naming the file, the fingerprint of what a save writes, the time, the
// account and the version.

#include "datafile/CsvExport.h"
#include "platform/PrintDevice.h"
#include "platform/SignerRegister.h"

#include <QDateTime>

class MethodDocument;

// The labels of a job of the document now, by the account that runs the program; the trace line
// only when asked for; the signature lines from the signatures that cover the document as it is
// and that the laboratory's register accepts. The file is "(modificado)" whenever a save would
// write other bytes than it holds.
JobLabels MethodJobLabels(const MethodDocument& document, bool trace, const SignerRegister& signers,
                          const QDateTime& time = QDateTime::currentDateTime());

// The source a CSV of the document names: the file as the trace names it, and the bytes a save
// writes, whose fingerprint the trace shows.
CsvSource MethodCsvSource(const MethodDocument& document);
