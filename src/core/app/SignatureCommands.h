#pragma once

// --nueva-clave, --cambiar-frase, --firmar and --registro: the account's signature made, resealed
// and used without a window, the passphrase asked on the terminal without echo or read from one
// line of standard input; the laboratory's register of signers as the program reads it.

#include "app/CommandLine.h"

class QTextStream;

// The exit status: 0 done; 1 refused or failed, with nothing written; 2 a method file that cannot
// be read. The message on errors.
int RunNewKey(const CommandLineRequest& request, QTextStream* input, QTextStream& out,
              QTextStream& errors);
int RunSign(const CommandLineRequest& request, QTextStream* input, QTextStream& out,
            QTextStream& errors);
int RunNewPassphrase(const CommandLineRequest& request, QTextStream* input, QTextStream& out,
                     QTextStream& errors);
// 0: the register has no problem; 1: it has one (each named).
int RunRegister(QTextStream& out);
