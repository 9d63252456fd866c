#pragma once

// Registers of signers as a laboratory's administrator writes them, for the tests of signatures.

#include "platform/SignerRegister.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The text of one register entry; an empty field leaves its line out.
QByteArray RegisterEntryText(const QByteArray& publicKey, const QString& name, const QString& login,
                             const QString& from = QStringLiteral("2026-01-01"),
                             const QString& until = QString());

// A register of those texts, as files "1.txt", "2.txt"... of a folder would give it.
SignerRegister RegisterOf(const QList<QByteArray>& texts);
