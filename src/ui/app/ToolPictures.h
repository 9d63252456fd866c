#pragma once

// The pictures of the tool bar's buttons.

#include <QIcon>

// The tool bar's pictures, drawn in code so that they stay sharp and need no image files, each with
// its own greyed form for a disabled button, faint on any tool bar.
enum class ToolPicture {
    NewSheet,
    OpenFolder,
    Diskette,
    Printer,
    CloseWindow,
    Door,
    Tiled,
    Cascaded,
    Question
};

QIcon MakeToolPicture(ToolPicture picture);
