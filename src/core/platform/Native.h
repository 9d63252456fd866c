#pragma once

// The few calls of the operating system that Qt does not offer, with one side for Linux and one
// for Windows (NativePosix.cpp, NativeWindows.cpp). Failures are errno numbers (0 for success),
// the Windows side translating its own, so that one table of messages serves both.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

namespace native {

// What a file is, as the system tells it. The identity is the device and inode on Linux, the
// volume serial number and file index on Windows.
struct FileStatus {
    bool regular = false;
    bool directory = false;
    bool link = false;
    qint64 size = 0;
    unsigned permissions = 0;
    quint64 device = 0;
    quint64 identity = 0;
};

// The status of a file by its path: followLinks false tells about a link itself. 0 or errno.
int StatusOf(const QString& path, FileStatus& status, bool followLinks = true);
int StatusOf(int fd, FileStatus& status);

// A file opened to be read, never blocking on a pipe (a descriptor of the C run time, binary).
int OpenForReading(const QString& path, int& fd);
// An existing file or device opened to be written, neither truncated nor created.
int OpenForWriting(const QString& path, int& fd);
// A new file of a name not yet taken, made from pattern by replacing its last six characters
// ("XXXXXX"), which pattern then holds; readable and writable by its owner only until
// SetPermissions.
int CreateUnique(QString& pattern, int& fd);
// Every byte written, or the error; a device that takes no more gives ENOSPC.
int WriteAll(int fd, const QByteArray& bytes);
// Up to size bytes; got is 0 at the end of the file.
int ReadSome(int fd, char* data, qint64 size, qint64& got);
// The file's bytes on the disk itself, not in the system's cache.
int SyncToDisk(int fd);
int Close(int fd);
// A replaced file keeps the permissions of the old one; a new one gets the usual ones.
void SetPermissions(int fd, const FileStatus* old);

// from takes to's place in one step, durably, replacing what was there.
int RenameOver(const QString& from, const QString& to);
// A second name for an existing file.
int HardLink(const QString& existing, const QString& name);
int RemoveFile(const QString& path);

// One entry of a folder, by its name in the folder: a folder (never one reached through a
// link), a link that leads to a folder, or anything else.
struct FolderEntry {
    QString name;
    bool folder = false;
    bool linkToFolder = false;
};
// The entries of a folder but "." and "..". 0 or errno.
int ReadFolder(const QString& path, std::vector<FolderEntry>& entries);

// The folder of settings shared by every account of the computer, from the system itself, never
// from an account's environment: /etc/xdg; on Windows the ProgramData folder.
QString MachineSettingsFolder();

// The account that runs the program: its login, and its full name where the system keeps one.
struct Account {
    QString login;
    QString fullName;
};
Account CurrentAccount();

// The standard streams as the command line needs them. On Windows the program is one of windows,
// which the system starts without a console: it takes its parent's when its output goes nowhere
// else; and its input and output carry bytes as they are (a CSV or a PDF on standard output),
// never with the C library's CR before each LF. Nothing on Linux.
void PrepareStandardStreams();

// Whether the descriptor (2 for the standard error) is a terminal or console.
bool IsTerminal(int fd);
// A writer of a pipe whose reader went away gets an error to report, not a signal that ends the
// program.
void IgnoreBrokenPipes();

// One line typed on the terminal without echo; false when there is no terminal.
bool AskWithoutEcho(const QString& prompt, QString& line);

// The extended value nearest to a whole decimal text of digits, at most one '.' and an exponent
// "e±N", whatever the C library's locale. ERANGE in errno when it is too large.
long double CStrToLongDouble(const std::string& text);

} // namespace native
