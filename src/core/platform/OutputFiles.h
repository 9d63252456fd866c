#pragma once

// What the batch mode and the exports need of the files they write: standard output, whether two
// names are one file, and messages that name the file and what it was for.

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>
#include <vector>

// The open descriptor a name stands for: "-" and /dev/stdout are standard output, /dev/stderr and
// /dev/fd/N (or /proc/self/fd/N) the descriptors they name. Such an output is written straight
// to its descriptor: replacing the file behind it would leave the descriptor on the old one.
std::optional<int> StreamDescriptor(const QString& path);

// Every byte to the descriptor; FileError with the platform's text.
void WriteToDescriptor(int fd, const QByteArray& bytes);

// The two names are one file once links are followed (a hard link too), or one descriptor.
bool SameFile(const QString& first, const QString& second);
// Whether a write of the output lands in the folder or below it, the links of the output and of
// both folders followed (a link in another place that points into the folder lands there).
bool WritesInsideFolder(const QString& output, const QString& folder);

enum class FileRole { Method, PdfOutput, CsvOutput, ImageOutput };

// The failure of reading the method or writing an output, with the file's name and what it was
// for: "No se puede escribir la salida CSV «datos.csv»: no existe la carpeta «…»".
QString FileFailure(FileRole role, const QString& path, const std::exception& error);

// The refusal of an output that would overwrite the method or the other output.
QString SameFileRefusal(FileRole output, const QString& path, FileRole other,
                        const QString& otherPath);

// One file that a command writes, and what it is for.
struct OutputFile {
    FileRole role = FileRole::CsvOutput;
    QString path;
    QByteArray bytes;
};

// Every output or none: each file is made complete beside its target first, then standard
// output and the other descriptors are written, then the files take their targets' places; when
// one cannot, those already in place go back to what they were. A failure throws EvalError with
// FileFailure's message. Bytes already on a descriptor cannot be taken back.
void WriteOutputs(const std::vector<OutputFile>& outputs);
