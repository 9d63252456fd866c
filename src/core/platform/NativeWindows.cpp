/*
 * Carries out the platform layer with Win32 calls and the C run time. Wide gives paths native
 * separators and UTF-16 before a call. Failures have two sources: Win32 calls leave a system
 * error, which FromWindows turns into an errno number, while run-time calls such as _wopen and
 * _write set errno themselves, so callers see one kind of number. Descriptors are the run time's
 * ints, and HandleOf leads to the Win32 handle beneath one where a Win32 call needs it.
 */
#include "Native.h"

#include <QDir>
#include <QRandomGenerator>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
// After windows.h, which it needs.
#define SECURITY_WIN32
#include <security.h>
#include <shlobj.h>

namespace native {

namespace {

std::wstring Wide(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

// The system's error as the errno number that the messages know.
int FromWindows(DWORD error) {
    switch (error) {
    case ERROR_SUCCESS:
        return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    // A file that another program holds open or has locked is reported like one whose access is
    // refused.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        return EINVAL;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return EPIPE;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    // The number that Linux's link gives on a file system without hard links.
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
        return EPERM;
    // An error not listed must still be a failure, so it cannot come out as 0.
    default:
        return EIO;
    }
}

// Must follow the failed call directly: another Win32 call may replace the error.
int LastError() {
    return FromWindows(GetLastError());
}

// The handle still belongs to the descriptor: it is closed through Close, not with CloseHandle.
HANDLE HandleOf(int fd) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

void Fill(const BY_HANDLE_FILE_INFORMATION& info, DWORD type, FileStatus& status) {
    status.directory = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // Junctions and other reparse points count as links too, not symbolic links alone.
    status.link = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    status.regular = type == FILE_TYPE_DISK && !status.directory;
    // The halves are 32 bits wide, so the high one is widened before the shift: high 1 and low 5
    // give 4294967301.
    status.size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    // The read-only attribute is all that is read here, so the mode is one of two values.
    status.permissions = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
    // The volume's serial number and the file index take the parts of POSIX's device and inode,
    // and are compared together in the same way.
    status.device = info.dwVolumeSerialNumber;
    status.identity = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
}

int StatusOfHandle(HANDLE handle, FileStatus& status) {
    const DWORD type = GetFileType(handle);
    // A pipe or a console has no such file information: the call succeeds with a default
    // FileStatus instead of failing.
    if (type != FILE_TYPE_DISK) {
        status = FileStatus{};
        return 0;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info))
        return LastError();
    Fill(info, type, status);
    return 0;
}

int CrtResult(int value) {
    return value == 0 ? 0 : errno;
}

} // namespace

int StatusOf(const QString& path, FileStatus& status, bool followLinks) {
    // No access asked: the identity and attributes of a file that another program holds open.
    const DWORD flags =
        FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder. The wide sharing flags
    // keep this short look from being refused because of, or getting in the way of, another
    // program's use of the file.
    const HANDLE handle =
        CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return LastError();
    const int error = StatusOfHandle(handle, status);
    CloseHandle(handle);
    return error;
}

int StatusOf(int fd, FileStatus& status) {
    const HANDLE handle = HandleOf(fd);
    if (handle == INVALID_HANDLE_VALUE)
        return EBADF;
    return StatusOfHandle(handle, status);
}

int OpenForReading(const QString& path, int& fd) {
    // Text mode would turn CR LF into LF and take a Ctrl+Z byte for the end of the file.
    // _O_NOINHERIT keeps the descriptor from child processes.
    fd = _wopen(Wide(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    return fd < 0 ? errno : 0;
}

int OpenForWriting(const QString& path, int& fd) {
    // A missing file is an error and an existing one is not cut to zero length. Text mode would
    // write each LF as CR LF.
    fd = _wopen(Wide(path).c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT);
    return fd < 0 ? errno : 0;
}

// Replaces the last six characters of the pattern, whatever they are, with random letters and
// digits until a name is free. The pattern changes on success alone; after 100 taken names the
// result is EEXIST.
int CreateUnique(QString& pattern, int& fd) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const QString stem = pattern.left(pattern.size() - 6);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = stem;
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(36)]);
        // _O_EXCL makes the test and the creation one step, so two programs cannot both get the
        // same name.
        fd = _wopen(Wide(name).c_str(), _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                    _S_IREAD | _S_IWRITE);
        if (fd >= 0) {
            pattern = name;
            return 0;
        }
        // Another name helps only against a name already taken; a missing folder or refused access
        // would fail again.
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

int WriteAll(int fd, const QByteArray& bytes) {
    // _write takes an unsigned count and returns an int, so a long array goes in pieces of at most
    // 1 MiB: 2.5 MiB takes at least three calls.
    constexpr qsizetype kChunk = 1 << 20;
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const int written = _write(fd, data, static_cast<unsigned>(std::min(left, kChunk)));
        // The run time can give EINVAL for a pipe whose reader has gone, so it is passed on as
        // EPIPE, which the messages tell apart from a descriptor that takes no writing.
        if (written <= 0)
            return written < 0 ? (errno == EINVAL ? EPIPE : errno) : ENOSPC;
        data += written;
        left -= written;
    }
    return 0;
}

// Gives at most 1 MiB a call however large size is, so a caller that wants more calls again until
// got is 0.
int ReadSome(int fd, char* data, qint64 size, qint64& got) {
    constexpr qint64 kChunk = 1 << 20;
    const int read = _read(fd, data, static_cast<unsigned>(std::min(size, kChunk)));
    if (read < 0)
        return errno;
    got = read;
    return 0;
}

int SyncToDisk(int fd) {
    const HANDLE handle = HandleOf(fd);
    if (handle == INVALID_HANDLE_VALUE)
        return EBADF;
    return FlushFileBuffers(handle) ? 0 : LastError();
}

int Close(int fd) {
    return CrtResult(_close(fd));
}

void SetPermissions(int, const FileStatus*) {
    // A file that is not read-only is what both a new and a replaced one are here: a read-only one
    // is never replaced.
}

// Without MOVEFILE_COPY_ALLOWED a move to another volume fails, and comes out as EXDEV, rather
// than turning into a copy. MOVEFILE_WRITE_THROUGH waits until the move has reached the disk.
int RenameOver(const QString& from, const QString& to) {
    return MoveFileExW(Wide(from).c_str(), Wide(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : LastError();
}

int HardLink(const QString& existing, const QString& name) {
    // CreateHardLinkW takes the new name first, the reverse of this function's order.
    return CreateHardLinkW(Wide(name).c_str(), Wide(existing).c_str(), nullptr) ? 0 : LastError();
}

int RemoveFile(const QString& path) {
    return DeleteFileW(Wide(path).c_str()) ? 0 : LastError();
}

int ReadFolder(const QString& path, std::vector<FolderEntry>& entries) {
    WIN32_FIND_DATAW data{};
    // The first entry comes with the search handle, so the loop below asks for the next one at its
    // end. FindExInfoBasic leaves out the short 8.3 names.
    const HANDLE find = FindFirstFileExW(Wide(QDir(path).filePath(QStringLiteral("*"))).c_str(),
                                         FindExInfoBasic, &data, FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // A folder that exists and is empty has no "." either on some file systems.
        return error == ERROR_FILE_NOT_FOUND && QDir(path).exists() ? 0 : FromWindows(error);
    }
    do {
        const QString name = QString::fromWCharArray(data.cFileName);
        // continue in a do loop goes to the condition, so the search still moves on.
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        FolderEntry found;
        found.name = name;
        const bool folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const bool link = (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        // A junction or a link to a folder carries both marks.
        found.folder = folder && !link;
        found.linkToFolder = folder && link;
        entries.push_back(found);
    } while (FindNextFileW(find, &data));
    // FindNextFileW returns false at the end and on failure alike; the error tells which, and is
    // read before FindClose can change it. After a failure the entries found so far stay in the
    // list.
    const DWORD error = GetLastError();
    FindClose(find);
    return error == ERROR_NO_MORE_FILES ? 0 : FromWindows(error);
}

QString MachineSettingsFolder() {
    // From the system's registry: the PROGRAMDATA variable is the account's to change.
    PWSTR path = nullptr;
    QString folder;
    if (SHGetKnownFolderPath(FOLDERID_ProgramData, KF_FLAG_DEFAULT, nullptr, &path) == S_OK)
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    // The buffer is to be freed whether or not the call succeeded, and a null pointer is accepted.
    CoTaskMemFree(path);
    return folder.isEmpty() ? QStringLiteral("C:/ProgramData") : folder;
}

Account CurrentAccount() {
    Account account;
    wchar_t name[256 + 1] = {};
    DWORD size = 256 + 1;
    if (GetUserNameW(name, &size))
        account.login = QString::fromWCharArray(name);
    ULONG length = 0;
    // Without a buffer the call just sets the length needed, with the closing null counted. If it
    // stays 0, the full name stays empty.
    GetUserNameExW(NameDisplay, nullptr, &length);
    if (length > 0) {
        std::wstring display(length, L'\0');
        // On success length becomes the count without the closing null, so exactly the name is
        // copied.
        if (GetUserNameExW(NameDisplay, display.data(), &length))
            account.fullName = QString::fromWCharArray(display.c_str(), int(length));
    }
    if (account.login.isEmpty())
        account.login = qEnvironmentVariable("USERNAME");
    return account;
}

// A program built for the Windows GUI starts without a console, so output for the shell that
// started it needs that parent's console. Must run before the first use of the standard streams.
void PrepareStandardStreams() {
    const auto unset = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    // Outputs sent to a file or a pipe stay there.
    if ((unset(STD_OUTPUT_HANDLE) || unset(STD_ERROR_HANDLE)) &&
        AttachConsole(ATTACH_PARENT_PROCESS)) {
        // freopen joins the C stream to the console, and SetStdHandle then lets Win32 calls find
        // the same handle.
        if (unset(STD_OUTPUT_HANDLE) && std::freopen("CONOUT$", "w", stdout) != nullptr)
            SetStdHandle(STD_OUTPUT_HANDLE, HandleOf(_fileno(stdout)));
        if (unset(STD_ERROR_HANDLE) && std::freopen("CONOUT$", "w", stderr) != nullptr)
            SetStdHandle(STD_ERROR_HANDLE, HandleOf(_fileno(stderr)));
        if (unset(STD_INPUT_HANDLE) && std::freopen("CONIN$", "r", stdin) != nullptr)
            SetStdHandle(STD_INPUT_HANDLE, HandleOf(_fileno(stdin)));
    }
    // Done with or without a console, so that bytes sent through a pipe keep their line ends as
    // they are.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
}

bool IsTerminal(int fd) {
    // _isatty is true for the NUL device too; a console has a mode.
    DWORD mode = 0;
    return GetConsoleMode(HandleOf(fd), &mode) != 0;
}

void IgnoreBrokenPipes() {
    // Windows sends no signal: a write to a closed pipe fails, and that failure is reported.
}

bool AskWithoutEcho(const QString& prompt, QString& line) {
    // The console itself, so a redirected standard input does not matter; without a console there
    // is nobody to ask.
    const HANDLE in =
        CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (in == INVALID_HANDLE_VALUE)
        return false;
    const HANDLE out =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD saved = 0;
    const bool console = GetConsoleMode(in, &saved) != 0;
    // Line input stays on, so the console handles Backspace and gives the answer on Enter.
    if (console)
        SetConsoleMode(in, (saved & ~DWORD(ENABLE_ECHO_INPUT)) | ENABLE_LINE_INPUT);
    const auto write = [out](const QString& text) {
        // Without an output console the prompt is left out, but the answer is still read.
        if (out == INVALID_HANDLE_VALUE)
            return;
        const std::wstring wide = text.toStdWString();
        DWORD written = 0;
        WriteConsoleW(out, wide.c_str(), DWORD(wide.size()), &written, nullptr);
    };
    write(prompt);
    std::wstring typed;
    wchar_t c = 0;
    DWORD got = 0;
    // Enter arrives as CR LF: the CR is dropped and the LF ends the answer. A character outside
    // the basic plane comes as two units, which typed joins again.
    while (ReadConsoleW(in, &c, 1, &got, nullptr) && got == 1 && c != L'\n') {
        if (c != L'\r')
            typed += c;
    }
    // The mode belongs to the console, not to this handle, and would outlast the call if left
    // changed.
    if (console)
        SetConsoleMode(in, saved);
    write(QStringLiteral("\r\n"));
    if (out != INVALID_HANDLE_VALUE)
        CloseHandle(out);
    CloseHandle(in);
    line = QString::fromStdWString(typed);
    return true;
}

long double CStrToLongDouble(const std::string& text) {
    // MinGW-w64's strtold gives the extended value (the C run time's own has no such type), and
    // reads the decimal point of the C library's locale: the text's point becomes that one.
    std::string local = text;
    const std::string point = std::localeconv()->decimal_point;
    // Under a decimal comma "1.5" becomes "1,5"; unchanged, it would be read as 1. The first point
    // is enough, as a number has no second one.
    if (const std::size_t at = local.find('.'); at != std::string::npos && point != ".")
        local.replace(at, 1, point);
    return __mingw_strtold(local.c_str(), nullptr);
}

} // namespace native
