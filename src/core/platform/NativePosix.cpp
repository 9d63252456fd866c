/*
 * Carries out the platform layer with POSIX calls: file status, opening, writing, renaming and
 * listing, the account, the terminal and number parsing. Paths arrive as QString and go through
 * Encoded just before a system call; names that the system gives go back through Decoded, so a
 * name from ReadFolder or CreateUnique still opens the same file. The file functions that can
 * report a failure return 0 or an errno number and hand their results out through reference
 * parameters. Descriptors are plain ints that the caller holds and ends with Close.
 */
#include "Native.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <locale.h>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace native {

namespace {

// A file name's bytes as a text that gives them back whole: UTF-8 as it reads, and each byte
// that is no part of valid UTF-8 as the lone surrogate U+DC80 plus the byte, which no valid name
// holds (ShownText shows it as U+FFFD). Qt's own decoding turns such a byte into U+FFFD for good,
// and the file could not be found again by its name.
QString Decoded(const QByteArray& bytes) {
    QString name;
    name.reserve(bytes.size());
    // Plain char may be signed, and a negative byte would pass the test for less than 0x80.
    const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    for (qsizetype i = 0; i < bytes.size();) {
        const unsigned char lead = byte(i);
        int length = 0;
        char32_t code = 0;
        // A continuation byte, 0xC0, 0xC1 and 0xF5 upwards match no branch and keep length 0,
        // which marks them invalid.
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        }
        // A sequence cut short by the end of the text fails here, so the loop below reads no byte
        // past it.
        bool valid = length > 0 && i + length <= bytes.size();
        for (int k = 1; valid && k < length; ++k) {
            valid = (byte(i + k) & 0xC0) == 0x80;
            // Six bits come from each continuation byte: C3 A9 starts as 0x03 and becomes 0x03 <<
            // 6 | 0x29 = 0xE9.
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        // No overlong form, no surrogate, nothing beyond U+10FFFF.
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        // E0 80 80 gives 0, less than the 0x800 that three bytes must reach, and is refused as
        // overlong.
        valid = valid && code >= kLeast[length] && code <= 0x10FFFF &&
                !(code >= 0xD800 && code <= 0xDFFF);
        if (!valid) {
            // A refused lead is at least 0x80, so the result stays within U+DC80 to U+DCFF, the
            // range Encoded looks for. One byte is consumed, and the next is tried as a lead of
            // its own.
            name.append(QChar(static_cast<char16_t>(0xDC00 + lead)));
            ++i;
            continue;
        }
        name.append(QString::fromUcs4(&code, 1));
        i += length;
    }
    return name;
}

// Reverses Decoded: runs of ordinary text go out as UTF-8 and a lone U+DC80 to U+DCFF as its
// single byte. start is the first unit not yet written.
QByteArray Encoded(const QString& name) {
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t code = name[i].unicode();
        // The second half of a real pair can fall in the same range: U+1F480 is D83D DC80, and its
        // DC80 must stay with the pair.
        const bool paired = i > 0 && name[i - 1].isHighSurrogate();
        if (code < 0xDC80 || code > 0xDCFF || paired)
            continue;
        bytes += QStringView(name).sliced(start, i - start).toUtf8();
        bytes += static_cast<char>(code - 0xDC00);
        start = i + 1;
    }
    return bytes + QStringView(name).sliced(start).toUtf8();
}

void Fill(const struct stat& info, FileStatus& status) {
    status.regular = S_ISREG(info.st_mode);
    status.directory = S_ISDIR(info.st_mode);
    status.link = S_ISLNK(info.st_mode);
    status.size = info.st_size;
    // Keeps the set-user, set-group and sticky bits with the nine access bits, and drops the file
    // type.
    status.permissions = info.st_mode & 07777;
    // An inode number is unique within its device, so a comparison of files needs both values.
    status.device = info.st_dev;
    status.identity = info.st_ino;
}

// The mask can be read through umask only by setting another, so it is set to 0 and put straight
// back. A mask of 022 gives 0644.
mode_t DefaultMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Reads errno, so it must come directly after the call. In Result(::rename(...)) the encoded names
// are temporaries that live until the whole expression ends, after errno has been read.
int Result(int value) {
    return value == 0 ? 0 : errno;
}

} // namespace

int StatusOf(const QString& path, FileStatus& status, bool followLinks) {
    struct stat info {};
    const QByteArray name = Encoded(path);
    if ((followLinks ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info)) != 0)
        return errno;
    Fill(info, status);
    return 0;
}

int StatusOf(int fd, FileStatus& status) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return errno;
    Fill(info, status);
    return 0;
}

// O_NONBLOCK lets the open of a FIFO without a writer return at once instead of waiting for one.
int OpenForReading(const QString& path, int& fd) {
    fd = ::open(Encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    return fd < 0 ? errno : 0;
}

// Without O_CREAT and O_TRUNC a missing file is an error and an existing one keeps its bytes.
// O_NOCTTY keeps a terminal opened here from becoming the process's controlling one.
int OpenForWriting(const QString& path, int& fd) {
    fd = ::open(Encoded(path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    return fd < 0 ? errno : 0;
}

int CreateUnique(QString& pattern, int& fd) {
    QByteArray name = Encoded(pattern);
    // mkstemp writes its choice over the six X's that must end the name, in this function's own
    // copy; the caller's pattern changes on success alone.
    fd = ::mkstemp(name.data());
    if (fd < 0)
        return errno;
    pattern = Decoded(name);
    return 0;
}

int WriteAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        // A signal came before a byte was written, so the same write is tried again.
        if (written < 0 && errno == EINTR)
            continue;
        // A write of 0 sets no errno and would repeat for ever, so it counts as a full device.
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        data += written;
        left -= written;
    }
    return 0;
}

// One read may give less than size, and got is 0 at the end of the file. On failure got is left as
// it was.
int ReadSome(int fd, char* data, qint64 size, qint64& got) {
    for (;;) {
        const ssize_t read = ::read(fd, data, static_cast<size_t>(size));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return errno;
        got = read;
        return 0;
    }
}

int SyncToDisk(int fd) {
    return Result(::fsync(fd));
}

int Close(int fd) {
    return Result(::close(fd));
}

// fchmod takes no account of the umask, so for a file without a predecessor DefaultMode applies it
// by hand.
void SetPermissions(int fd, const FileStatus* old) {
    ::fchmod(fd, old != nullptr ? static_cast<mode_t>(old->permissions) : DefaultMode());
}

// rename puts the new file in the target's place in one step. Both names must be on one file
// system, or it fails with EXDEV.
int RenameOver(const QString& from, const QString& to) {
    return Result(::rename(Encoded(from).constData(), Encoded(to).constData()));
}

int HardLink(const QString& existing, const QString& name) {
    return Result(::link(Encoded(existing).constData(), Encoded(name).constData()));
}

int RemoveFile(const QString& path) {
    return Result(::unlink(Encoded(path).constData()));
}

int ReadFolder(const QString& path, std::vector<FolderEntry>& entries) {
    DIR* const dir = ::opendir(Encoded(path).constData());
    if (dir == nullptr)
        return errno;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        FolderEntry found;
        found.name = Decoded(name);
        struct stat info {};
        // Asked relative to the open folder and about the link itself. An entry that cannot be
        // examined is still listed, with its flags untouched.
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
            found.folder = S_ISDIR(info.st_mode);
            struct stat target {};
            // The second call follows the link; a dangling one fails there and is not marked as a
            // folder.
            found.linkToFolder = S_ISLNK(info.st_mode) &&
                                 ::fstatat(::dirfd(dir), entry->d_name, &target, 0) == 0 &&
                                 S_ISDIR(target.st_mode);
        }
        entries.push_back(found);
    }
    ::closedir(dir);
    return 0;
}

QString MachineSettingsFolder() {
    return QStringLiteral("/etc/xdg");
}

Account CurrentAccount() {
    Account account;
    // sysconf gives -1 when it knows no limit; 16384 bytes serve then.
    const long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry also gives 0, but with found null. The strings lie in buffer and are
    // copied out before it goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        account.login = QString::fromLocal8Bit(found->pw_name);
        // The full name is the first field of the comment, as finger and mail programs read it.
        account.fullName = QString::fromLocal8Bit(found->pw_gecos).section(QLatin1Char(','), 0, 0);
    }
    if (account.login.isEmpty())
        account.login = qEnvironmentVariable("USER");
    return account;
}

void PrepareStandardStreams() {}

bool IsTerminal(int fd) {
    return ::isatty(fd) == 1;
}

void IgnoreBrokenPipes() {
    // The write then fails with EPIPE, which WriteAll returns, instead of the signal ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
}

bool AskWithoutEcho(const QString& prompt, QString& line) {
    // The controlling terminal itself, so a redirected standard input or output does not matter.
    QFile tty(QStringLiteral("/dev/tty"));
    if (!tty.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    const int fd = tty.handle();
    termios saved{};
    const bool terminal = tcgetattr(fd, &saved) == 0;
    if (terminal) {
        // Only echo goes off. The terminal still edits the line and delivers it on Enter, and
        // TCSAFLUSH drops what was typed before the prompt.
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(fd, TCSAFLUSH, &quiet);
    }
    tty.write(prompt.toUtf8());
    QByteArray typed;
    char c = 0;
    while (tty.read(&c, 1) == 1 && c != '\n')
        typed += c;
    if (terminal)
        tcsetattr(fd, TCSAFLUSH, &saved);
    // The Enter was not echoed, so the cursor is still on the prompt's line.
    tty.write("\n");
    line = QString::fromUtf8(typed);
    return true;
}

long double CStrToLongDouble(const std::string& text) {
    // strtold honours LC_NUMERIC, which Qt sets from the user's environment.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    // With no end pointer, text after the number is ignored, and text without a number gives 0.
    return strtold_l(text.c_str(), nullptr, c);
}

} // namespace native
