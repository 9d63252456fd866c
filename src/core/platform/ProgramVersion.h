#pragma once

// The version of this build, as the build system found it: MAJOR.MINOR.PATCH and, from a git
// checkout, the commits since that version and the commit (3.1.0+12.g1a2b3c4).

#include <QString>

QString ProgramVersion();
