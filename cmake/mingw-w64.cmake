# Cross build for Windows on x86-64 with Debian's MinGW-w64 compilers (posix threads) and a Qt
# built for them (scripts/windows/toolchain). The Qt prefix comes from EVALHIST_WINDOWS_TOOLCHAIN,
# as a cache entry or in the environment; moc, rcc and the help generator are the host's own.
if(NOT EVALHIST_WINDOWS_TOOLCHAIN)
    set(EVALHIST_WINDOWS_TOOLCHAIN "$ENV{EVALHIST_WINDOWS_TOOLCHAIN}")
endif()
if(NOT EXISTS "${EVALHIST_WINDOWS_TOOLCHAIN}/lib/cmake/Qt6/qt.toolchain.cmake")
    message(FATAL_ERROR "EVALHIST_WINDOWS_TOOLCHAIN (\"${EVALHIST_WINDOWS_TOOLCHAIN}\") is not a "
                        "Windows toolchain made by scripts/windows/toolchain")
endif()
# CMake reads this file again for every check it compiles; the environment carries the prefix.
set(ENV{EVALHIST_WINDOWS_TOOLCHAIN} "${EVALHIST_WINDOWS_TOOLCHAIN}")
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
include("${EVALHIST_WINDOWS_TOOLCHAIN}/lib/cmake/Qt6/qt.toolchain.cmake")
# pkg-config finds the Windows libsodium, never the machine's.
set(ENV{PKG_CONFIG_LIBDIR} "${EVALHIST_WINDOWS_TOOLCHAIN}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
