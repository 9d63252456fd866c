#pragma once

// The open, save and save-as commands of .w10 method files.

#include "plot/ChartCaptions.h"

#include <QByteArray>
#include <QString>

#include <array>

class MethodRecord;
struct MethodExtras;
class TFinforma;
struct W10Method;

// The captions of both charts, as a method file keeps them: the control chart's, then the
// moving-range chart's.
using MethodCaptions = std::array<ChartCaptions, 2>;

// The captions a method file keeps, as the two charts take them.
MethodCaptions CaptionsOf(const W10Method& method);

// Reads a method file whole and makes a capture window that holds it, read-only and titled with
// the path; the file's chart captions go to captions, what it holds beyond its lines to extras.
// When the file cannot be read no window is made: the file's and the conversion's errors are
// thrown, and RangeError for a number of lots outside 2 to 100.
TFinforma* OpenMethod(const QString& path, MethodCaptions& captions, MethodExtras& extras);

// The bytes a save of the record, the captions and the extras writes. Throws the conversion's
// error for a number of lots that is not an integer.
QByteArray MethodBytes(const MethodRecord& record, const MethodCaptions& captions,
                       const MethodExtras& extras);

// Writes the record, the captions and the extras to the file, which is replaced only once the new
// one is whole on the disk.
void WriteMethod(const QString& path, const MethodRecord& record, const MethodCaptions& captions,
                 const MethodExtras& extras);
