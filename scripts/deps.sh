# Shared by scripts/run and scripts/test: installs the Debian packages that are missing.
# Usage: ensure_packages PACKAGE...

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "evalhist: need root (or sudo) to install: $*" >&2
        exit 1
    fi
}

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "evalhist: installing ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# What building the program needs.
BUILD_PACKAGES=(cmake g++ make qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools
                libqt6sql6-sqlite libgl-dev libsodium-dev pkgconf
                fonts-liberation qt6-qpa-plugins qt6-translations-l10n qt6-l10n-tools)

# What scripts/package needs besides: the packaging tools, the drawing of the PNG icons and the
# stamping of the help collection with the commit's time.
PACKAGE_PACKAGES=(dpkg-dev file librsvg2-bin sqlite3)

# What the checks of the package need: the validators, lintian, and the desktop's own tools
# for file types and default programs.
PACKAGE_CHECK_PACKAGES=(desktop-file-utils appstream lintian shared-mime-info xdg-utils
                        libfile-mimeinfo-perl)

# The Spanish locale that the tests run under a second time, and the English one of the English
# command-line test (the `locales` package).
ensure_test_locales() {
    local name
    for name in es_ES en_US; do
        if ! locale -a 2>/dev/null | grep -qix "$name\.utf-\?8"; then
            echo "evalhist: generating the $name.UTF-8 locale"
            as_root localedef -i "$name" -f UTF-8 "$name.UTF-8"
        fi
    done
}
