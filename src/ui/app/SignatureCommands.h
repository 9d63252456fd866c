#pragma once

// --nueva-clave and --firmar: the account's signature made and used without a window, the
// passphrase asked on the terminal without echo or read from one line of standard input.

#include "app/CommandLine.h"

class QTextStream;

// The exit status: 0 done; 1 refused or failed, with nothing written; 2 a method file that cannot
// be read. The message on errors.
int RunNewKey(const CommandLineRequest& request, QTextStream* input, QTextStream& out,
              QTextStream& errors);
int RunSign(const CommandLineRequest& request, QTextStream* input, QTextStream& out,
            QTextStream& errors);
