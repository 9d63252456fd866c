#pragma once

// The guard every command runs in, so that a failure becomes the general error report.

#include "Dialogs.h"
#include "Errors.h"

#include <exception>
#include <utility>

// Runs a command; a failure that escapes it ends the command and is shown as the general error
// report, so that no exception ever reaches the event loop.
template <typename F> void RunGuarded(F&& command) {
    try {
        std::forward<F>(command)();
    } catch (const std::exception& error) {
        AppDialogs().ErrorReport(ErrorReportText(MessageOf(error)));
    }
}

// Wraps a command for connect(): [..] { ... } becomes a guarded slot.
template <typename F> auto Guarded(F command) {
    return [command = std::move(command)]() mutable { RunGuarded(command); };
}
