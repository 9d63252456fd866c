#pragma once

// The program's command line read into a plain request: what to do, with which files and
// options, or why the line is wrong. Nothing here needs a display.

#include "document/OutputOptions.h"

#include <QString>
#include <QStringList>

// A batch run: the method file, the outputs ("-" for standard output, empty for none) and the
// options that alone decide what the outputs hold.
struct BatchRequest {
    QString method;
    QString pdf;
    QString csv;
    OutputOptions options{{std::nullopt, false}, true};
};

// A summary of every method file under a folder, to the outputs ("-" for standard output, empty
// for none), with the signals of the rules and the trace line on the printed pages.
struct SummaryRequest {
    QString folder;
    QString pdf;
    QString csv;
    std::vector<SignalRule> rules;
    bool trace = true;
};

struct CommandLineRequest {
    enum class Action {
        Window,        // the program's window, with the files to open
        Help,          // text: the usage
        Version,       // text: the name and version
        Verify,        // files: the one method whose history is checked; text: a page's SHA-256
        Batch,         // batch
        Summary,       // summary
        NewKey,        // text: the signer's printed name; replace: set aside the account's key
        Sign,          // text: the signature's meaning; files: the one method to sign
        NewPassphrase, // the account's key sealed under a new passphrase
        Register,      // the laboratory's register of signers, as the program reads it
        Usage,         // text: what is wrong with the line (exit status 2)
    };
    Action action = Action::Window;
    QString text;
    QStringList files;
    BatchRequest batch;
    SummaryRequest summary;
    bool passphraseFromInput = false; // one line of standard input, not asked on the terminal
    bool replace = false;             // --reemplazar with --nueva-clave
};

// The arguments, the program's name first; Qt's translations loaded before make the parser's own
// messages Spanish.
CommandLineRequest ParseCommandLine(const QStringList& arguments);

// The arguments without the options Qt takes for the window system, as the program sees them.
QStringList WithoutWindowSystemOptions(const QStringList& arguments);

// Whether the arguments can be dealt with without a window (a batch run, a summary, --verify, the
// usage, the version, or an option error), so that the program starts without a display whatever
// the environment asks for.
bool NeedsNoWindow(const QStringList& arguments);
