#pragma once

// One open method: its record (the texts the analyst typed or its file held), the captions of its
// two charts, what it holds beyond its lines, the file it belongs to and the bytes last read or
// written there. Windows edit and show it; every output reads it as a record.

#include "capture/RecordTexts.h"
#include "datafile/ExtraData.h"
#include "datafile/W10File.h"
#include "plot/ChartCaptions.h"

#include <QByteArray>

#include <array>
#include <optional>
#include <vector>

// The captions a method file keeps: the control chart's, then the moving-range chart's.
using MethodCaptions = std::array<ChartCaptions, 2>;

class MethodDocument final : public RecordTexts {
public:
    MethodDocument() = default;
    // The method a file's bytes hold; throws what DecodeW10 throws, and FileError for lines or
    // extra data beyond what a method file holds.
    static MethodDocument FromBytes(const QByteArray& bytes, const QString& path = QString());
    // The same, read from the file.
    static MethodDocument FromFile(const QString& path);

    void SetAnnotations(const LotAnnotations& annotations) override;

    const MethodCaptions& Captions() const { return captions_; }
    // Not a change the user is asked to save, as before: the trace says whether the file still
    // holds what a save would write.
    void SetCaptions(const MethodCaptions& captions) { captions_ = captions; }

    // What the method holds beyond its lines, its annotations included.
    const MethodExtras& Extras() const { return extras_; }
    void SetExtras(const MethodExtras& extras);
    void SetSpec(const SpecLimits& spec, CapabilityLots lots = CapabilityLots::Default);

    // The file the method was read from or last written to; empty for a new method.
    const QString& Path() const { return path_; }
    // What was read or written there.
    const QByteArray& FileBytes() const { return fileBytes_; }

    // The method's lines and captions as the file keeps them, each value as written; throws the
    // conversion's error for a number of lots that is not an integer.
    W10Method Lines() const;
    // The bytes of the lines alone, and of a save of the whole method (with other extras, where
    // a save adds its history entry). Throws what EncodeW10 throws, and FileError when the file
    // would hold more than a method file may, so that no save writes a file that cannot open.
    QByteArray LineBytes() const;
    QByteArray SaveBytes() const;
    QByteArray SaveBytes(const MethodExtras& extras) const;
    // Whether a save now would write other bytes than the file holds (a new method always).
    bool DiffersFromFile() const;
    // After a save: the file, what was written and the extras written with it.
    void Saved(const QString& path, const QByteArray& bytes, const MethodExtras& extras);

private:
    MethodCaptions captions_;
    MethodExtras extras_;
    QString path_;
    QByteArray fileBytes_;
};

// The one write of a method's file, for every command that writes one. It checks the size limits,
// takes the file's lock (MethodLock.h; a window of this program may hold it already) and
// writes only while the file on the disk still holds `expected`, the bytes the operation started
// from (none: no file there yet); otherwise nothing is written, and the FileError says that the
// file changed on the disk, and by which save when its history tells. The file is replaced only
// once the new one is whole on the disk; a folder that takes no new file is named, with what
// became of the old one.
void WriteMethodFile(const QString& path, const QByteArray& bytes,
                     const std::optional<QByteArray>& expected);

// Whether "save as" may replace the file at path, which holds `target`, with the method whose
// history is `history`: a file whose history is another method's is never replaced (its record
// would be gone); the refusal, else none.
std::optional<QString> ReplaceRefusal(const QString& path, const QByteArray& target,
                                      const std::vector<HistoryEntry>& history);

// What a file of a method holds at most: 1 MiB of lines, as the older installations read, and
// 8 MiB of extra data after them.
inline constexpr qsizetype kMaxLineBytes = 1024 * 1024;
inline constexpr qsizetype kMaxExtraBytes = 8 * 1024 * 1024;
