/*
 * Builds the labels of a print job and the source of a CSV from the document as it stands now, and
 * names the file and its save bytes the same way in both.
 */
#include "JobLabels.h"

#include "MethodDocument.h"
#include "Signing.h"
#include "platform/PageTrace.h"
#include "platform/ProgramVersion.h"
#include "platform/RecordWords.h"

JobLabels MethodJobLabels(const MethodDocument& document, bool trace, const SignerRegister& signers,
                          const QDateTime& time) {
    const UserAccount account = CurrentUserAccount();
    JobLabels labels{document.methodName(),
                     account.fullName.isEmpty() ? account.login : account.fullName, QString()};
    labels.performed =
        SignatureLine(document, RecordWords::kPerformed, signers).value_or(QString());
    labels.reviewed = SignatureLine(document, RecordWords::kReviewed, signers).value_or(QString());
    // SaveBytes() throws for a method over its size limits or with a lot count that is not an
    // integer, so asking for the trace can make the whole call fail.
    if (trace)
        labels.trace = TraceText({TraceFileName(document.Path(), document.DiffersFromFile()),
                                  document.SaveBytes(), time, account.login, ProgramVersion()});
    return labels;
}

CsvSource MethodCsvSource(const MethodDocument& document) {
    return {TraceFileName(document.Path(), document.DiffersFromFile()), document.SaveBytes()};
}
