#include "Dialogs.h"

#include <cstdlib>

namespace {
Dialogs* gDialogs = nullptr;
QObject* gOwner = nullptr;
} // namespace

ScopedDialogOwner::ScopedDialogOwner(QObject* window) : previous_(gOwner) {
    gOwner = window;
}

ScopedDialogOwner::~ScopedDialogOwner() {
    gOwner = previous_;
}

QObject* DialogOwner() {
    return gOwner;
}

Dialogs& AppDialogs() {
    // Showing a box before any dialogs exist would be a programming error.
    if (gDialogs == nullptr)
        std::abort();
    return *gDialogs;
}

void InstallDialogs(Dialogs* dialogs) {
    gDialogs = dialogs;
}
