#include "Dialogs.h"

#include <cstdlib>

namespace {
Dialogs* gDialogs = nullptr;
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
