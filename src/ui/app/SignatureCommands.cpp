/*
 * Creates an account key or signs a method file in place, as command-line actions that return an
 * exit status. Both commands take their secret through Passphrase, which reads a line of the input
 * or calls AskOnTerminal, and both turn exceptions into text on the error stream. Signing reads
 * and parses the file before it asks for anything, and writes only once the signed bytes exist.
 */
#include "SignatureCommands.h"

#include "document/MethodDocument.h"
#include "document/Signing.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/OutputFiles.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <optional>
#include <termios.h>
#include <unistd.h>

namespace {

// One line of the terminal, typed without echo; none when there is no terminal.
std::optional<QString> AskOnTerminal(const QString& prompt) {
    QFile tty(QStringLiteral("/dev/tty"));
    if (!tty.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return std::nullopt;
    const int fd = tty.handle();
    termios saved{};
    // When the attributes cannot be read, they are neither changed here nor restored below.
    const bool terminal = tcgetattr(fd, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // TCSAFLUSH also drops what was typed before the prompt, so stray keys do not become part
        // of the passphrase.
        tcsetattr(fd, TCSAFLUSH, &quiet);
    }
    tty.write(prompt.toUtf8());
    QByteArray line;
    char c = 0;
    // Bytes are gathered up to the newline, the end of input or a failed read, and decoded
    // together so that a letter of several UTF-8 bytes stays whole. An immediate Enter gives an
    // empty string, not nullopt.
    while (tty.read(&c, 1) == 1 && c != '\n')
        line += c;
    if (terminal)
        tcsetattr(fd, TCSAFLUSH, &saved);
    // With echo off the user's Enter does not show, so the line break is written here.
    tty.write("\n");
    return QString::fromUtf8(line);
}

// The passphrase: one line of the input, or asked on the terminal (twice when confirm).
std::optional<QString> Passphrase(const CommandLineRequest& request, QTextStream* input,
                                  bool confirm, QTextStream& errors) {
    if (request.passphraseFromInput) {
        QTextStream standard(stdin);
        QTextStream& in = input != nullptr ? *input : standard;
        QString line = in.readLine();
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        return line;
    }
    const std::optional<QString> first = AskOnTerminal(QStringLiteral("Frase de paso: "));
    if (!first) {
        errors << QStringLiteral("No hay terminal donde pedir la frase de paso: désela con "
                                 "--clave-stdin.")
               << Qt::endl;
        return std::nullopt;
    }
    if (!confirm)
        return first;
    const std::optional<QString> second =
        AskOnTerminal(QStringLiteral("Repita la frase de paso: "));
    // A second prompt that finds no terminal gives nullopt, which also differs from the first
    // answer and is refused.
    if (second != first) {
        errors << QStringLiteral("Las dos frases de paso no coinciden.") << Qt::endl;
        return std::nullopt;
    }
    return first;
}

} // namespace

int RunNewKey(const CommandLineRequest& request, QTextStream* input, QTextStream& out,
              QTextStream& errors) {
    const std::optional<QString> passphrase = Passphrase(request, input, true, errors);
    if (!passphrase)
        return 1;
    try {
        out << CreateAccountKey(request.text, *passphrase) << Qt::endl;
    } catch (const std::exception& error) {
        errors << ErrorReportText(MessageOf(error)) << Qt::endl;
        return 1;
    }
    return 0;
}

int RunSign(const CommandLineRequest& request, QTextStream* input, QTextStream& out,
            QTextStream& errors) {
    const QString& path = request.files.constFirst();
    QByteArray bytes;
    try {
        bytes = ReadFileBytes(path);
        // Parsed only for the exception it may throw: a file that is not a method ends with status
        // 2 before the passphrase is asked.
        MethodDocument::FromBytes(bytes, path);
    } catch (const std::exception& error) {
        errors << ErrorReportText(FileFailure(FileRole::Method, path, error)) << Qt::endl;
        return 2;
    }
    const std::optional<QString> passphrase = Passphrase(request, input, false, errors);
    if (!passphrase)
        return 1;
    try {
        // The signed bytes are computed as an argument, before the write starts, so a failure in
        // signing leaves the file as it was.
        WriteMethodFile(path, SignedFileBytes(bytes, request.text, *passphrase));
    } catch (const std::exception& error) {
        errors << ErrorReportText(MessageOf(error)) << Qt::endl;
        return 1;
    }
    out << QStringLiteral("Método firmado: %1.").arg(request.text) << Qt::endl;
    return 0;
}
