/*
 * Makes, reseals and uses the account's signature from the command line, and prints the register
 * of signers. The commands that need a passphrase first run the checks that can do without one,
 * then get it through one shared helper, then do the work, turning an exception into text on
 * errors and a non-zero status. With the passphrase on the input, successive requests take
 * successive lines of the same stream, so their order in the code is the order the lines must
 * have.
 */
#include "SignatureCommands.h"

#include "document/MethodDocument.h"
#include "document/Signing.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/Native.h"
#include "platform/OutputFiles.h"
#include "platform/RecordWordTexts.h"
#include "platform/SignerRegister.h"
#include "platform/SigningKey.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

// One line of the terminal, typed without echo; none when there is no terminal.
std::optional<QString> AskOnTerminal(const QString& prompt) {
    QString line;
    // nullopt stays apart from an empty text, so a caller can tell no answer from an empty one.
    if (!native::AskWithoutEcho(prompt, line))
        return std::nullopt;
    return line;
}

// The passphrase: one line of the input, or asked on the terminal (twice when confirm, and a new
// one too short refused before it is asked again).
std::optional<QString> Passphrase(
    const CommandLineRequest& request, QTextStream* input, bool confirm, QTextStream& errors,
    const QString& prompt = QCoreApplication::translate("SignatureCommands", "Frase de paso: ")) {
    // Here confirm has no effect: one line is taken, neither asked again nor measured. At the end
    // of the input readLine gives a null string, which is returned as an empty passphrase, not as
    // nullopt.
    if (request.passphraseFromInput) {
        // Static because QTextStream reads ahead: a new stream for each call would lose the second
        // line, already in the first one's buffer, when the passphrase is changed.
        static QTextStream standard(stdin);
        QTextStream& in = input != nullptr ? *input : standard;
        QString line = in.readLine();
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        return line;
    }
    const std::optional<QString> first = AskOnTerminal(prompt);
    if (!first) {
        errors << QCoreApplication::translate(
                      "SignatureCommands",
                      "No hay terminal donde pedir la frase de paso: désela con "
                      "--clave-stdin.")
               << Qt::endl;
        return std::nullopt;
    }
    // An existing passphrase is returned as typed; the length rule binds a new one only.
    if (!confirm)
        return first;
    // size() counts UTF-16 units, so a character outside the basic plane counts as two.
    if (first->size() < kMinPassphrase) {
        errors << QCoreApplication::translate("SignatureCommands",
                                              "La frase de paso tiene menos de %1 caracteres.")
                      .arg(kMinPassphrase)
               << Qt::endl;
        return std::nullopt;
    }
    const std::optional<QString> second = AskOnTerminal(
        QCoreApplication::translate("SignatureCommands", "Repita la frase de paso: "));
    // A second request that gets no answer is nullopt, which differs from first and so is reported
    // as a mismatch too.
    if (second != first) {
        errors << QCoreApplication::translate("SignatureCommands",
                                              "Las dos frases de paso no coinciden.")
               << Qt::endl;
        return std::nullopt;
    }
    return first;
}

} // namespace

int RunNewKey(const CommandLineRequest& request, QTextStream* input, QTextStream& out,
              QTextStream& errors) {
    try {
        // Refused before anything is asked.
        CheckNoAccountKey(request.replace);
    } catch (const std::exception& error) {
        errors << ErrorReportText(MessageOf(error)) << Qt::endl;
        return 1;
    }
    // Passphrase has already written its reason to errors when it returns nullopt, so the status
    // alone is left to give.
    const std::optional<QString> passphrase = Passphrase(request, input, true, errors);
    if (!passphrase)
        return 1;
    try {
        out << CreateAccountKey(request.text, *passphrase, request.replace) << Qt::endl;
    } catch (const std::exception& error) {
        errors << ErrorReportText(MessageOf(error)) << Qt::endl;
        return 1;
    }
    return 0;
}

int RunNewPassphrase(const CommandLineRequest& request, QTextStream* input, QTextStream& out,
                     QTextStream& errors) {
    // Tested first, so that nobody types a passphrase for an account that has no key.
    if (!QFileInfo::exists(AccountKeyFile())) {
        errors << ErrorReportText(QCoreApplication::translate("SignatureCommands",
                                                              "Esta cuenta no tiene firma."))
               << Qt::endl;
        return 1;
    }
    // On the input the current passphrase is the first line and the new one the second; swapping
    // these two calls would swap their meaning.
    const std::optional<QString> old =
        Passphrase(request, input, false, errors,
                   QCoreApplication::translate("SignatureCommands", "Frase de paso actual: "));
    if (!old)
        return 1;
    const std::optional<QString> renewed =
        Passphrase(request, input, true, errors,
                   QCoreApplication::translate("SignatureCommands", "Frase de paso nueva: "));
    if (!renewed)
        return 1;
    try {
        ChangeAccountPassphrase(*old, *renewed);
    } catch (const std::exception& error) {
        errors << ErrorReportText(MessageOf(error)) << Qt::endl;
        return 1;
    }
    out << QCoreApplication::translate("SignatureCommands", "Frase de paso cambiada.") << Qt::endl;
    return 0;
}

int RunRegister(QTextStream& out) {
    const RegisterListing listing = ListSignerRegister(LaboratorySigners());
    for (const QString& line : listing.lines)
        out << line << Qt::endl;
    // The lines are printed whatever the verdict; sound decides the status alone.
    return listing.sound ? 0 : 1;
}

int RunSign(const CommandLineRequest& request, QTextStream* input, QTextStream& out,
            QTextStream& errors) {
    // The request must name at least one file: constFirst on an empty list is undefined.
    const QString& path = request.files.constFirst();
    QByteArray bytes;
    try {
        bytes = ReadFileBytes(path);
        // The document made here is dropped: the call is there for the exception it throws on
        // bytes that are no method, which gives status 2 before a passphrase is asked.
        MethodDocument::FromBytes(bytes, path);
    } catch (const std::exception& error) {
        errors << ErrorReportText(FileFailure(FileRole::Method, path, error)) << Qt::endl;
        return 2;
    }
    const std::optional<QString> passphrase = Passphrase(request, input, false, errors);
    if (!passphrase)
        return 1;
    try {
        // Written only while the file still holds what was read before the passphrase: a save
        // made meanwhile is never lost under the signature.
        WriteMethodFile(
            path, SignedFileBytes(bytes, request.text, *passphrase, LaboratorySigners()), bytes);
    } catch (const std::exception& error) {
        errors << ErrorReportText(MessageOf(error)) << Qt::endl;
        return 1;
    }
    out << QCoreApplication::translate("SignatureCommands", "Método firmado: %1.")
               .arg(ShownRecordWord(request.text))
        << Qt::endl;
    return 0;
}
