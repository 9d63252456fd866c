#pragma once

// How a run without a window makes a PDF: the window layer gives the maker that lays pages out on
// Qt's PDF writer; tests give one that records them.

#include "platform/PrintDevice.h"

#include <QByteArray>

#include <functional>

// Draws the pages that print draws, on a device of the batch's page, and returns the file's bytes.
using PdfMaker = std::function<QByteArray(const std::function<void(PrintDevice&)>& print)>;
