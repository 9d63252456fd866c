# Shared by scripts/windows/build and scripts/windows/test: the packages of the Windows build, the
# toolchain it uses, and Wine set up inside the build folder.

# Debian's cross compilers, NSIS for the installer, Wine to run the result, and the tools that
# draw the icon.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
                  mingw-w64-tools ninja-build nsis wine wine64 librsvg2-bin icoutils xz-utils)

# The Windows toolchain (Qt, SQLite and libsodium built for MinGW-w64, scripts/windows/toolchain):
# EVALHIST_WINDOWS_TOOLCHAIN, else the shared archive (in ../shared/windows beside the checkout,
# or /work/shared/windows) unpacked into build/, else /opt/evalhist-windows. Prints its folder;
# fails with one line when there is none.
windows_toolchain() {
    local root=$1 archive
    if [ -n "${EVALHIST_WINDOWS_TOOLCHAIN:-}" ]; then
        [ -f "$EVALHIST_WINDOWS_TOOLCHAIN/lib/cmake/Qt6/qt.toolchain.cmake" ] || {
            echo "evalhist: EVALHIST_WINDOWS_TOOLCHAIN=$EVALHIST_WINDOWS_TOOLCHAIN is not a Windows toolchain" >&2
            return 1
        }
        echo "$EVALHIST_WINDOWS_TOOLCHAIN"
        return 0
    fi
    archive=$(ls "$root"/../shared/windows/evalhist-windows-toolchain-*.tar.xz \
                 /work/shared/windows/evalhist-windows-toolchain-*.tar.xz 2>/dev/null | sort | tail -1 || true)
    if [ -n "$archive" ]; then
        local unpacked=$root/build/evalhist-windows-toolchain stamp
        stamp=$(basename "$archive")
        if [ ! -f "$unpacked/.from-$stamp" ]; then
            rm -rf "$unpacked"
            mkdir -p "$root/build"
            tar -C "$root/build" -xJf "$archive"
            touch "$unpacked/.from-$stamp"
        fi
        echo "$unpacked"
        return 0
    fi
    if [ -f /opt/evalhist-windows/lib/cmake/Qt6/qt.toolchain.cmake ]; then
        echo /opt/evalhist-windows
        return 0
    fi
    echo "evalhist: no Windows toolchain: neither EVALHIST_WINDOWS_TOOLCHAIN, nor ../shared/windows/evalhist-windows-toolchain-*.tar.xz, nor /opt/evalhist-windows (make it with scripts/windows/toolchain /opt/evalhist-windows)" >&2
    return 1
}

# Wine with its own prefix in the build folder, quiet, and without the downloads of Mono and
# Gecko that a new prefix would ask for.
wine_environment() {
    local folder=$1
    export WINEPREFIX=$folder/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    export WINEARCH=win64
    mkdir -p "$WINEPREFIX"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        wineboot --init >/dev/null 2>&1 || true
        wineserver --wait || true
    fi
}

# Wine has no Arial, the face of every page: the Liberation Sans of Debian, its metric twin (as
# fontconfig gives it on Linux), renamed Arial in the prefix's font folder, as Windows has it.
wine_arial() {
    local fonts=$WINEPREFIX/drive_c/windows/Fonts style
    mkdir -p "$fonts"
    [ -f "$fonts/arial.ttf" ] && return 0
    for style in Regular Bold Italic BoldItalic; do
        /usr/bin/python3 - "/usr/share/fonts/truetype/liberation/LiberationSans-$style.ttf" \
                  "$fonts/arial-$style.ttf" <<'PYTHON'
import sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1])
for record in font["name"].names:
    text = record.toUnicode()
    if record.nameID in (1, 16):
        record.string = "Arial"
    elif record.nameID in (4, 18):
        record.string = text.replace("Liberation Sans", "Arial")
    elif record.nameID == 6:
        record.string = text.replace("LiberationSans", "ArialMT")
font.save(sys.argv[2])
PYTHON
    done
    cp "$fonts/arial-Regular.ttf" "$fonts/arial.ttf"
}
