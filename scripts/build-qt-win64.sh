#!/usr/bin/env bash
# Builds the static Qt for 64-bit Windows that Quinarelle.exe links against,
# from Debian's own qtbase source (the same version as the host's Qt, whose
# moc, rcc and uic the cross build runs), and installs it into a cache folder
# keyed by the version and the configure flags, which later runs reuse:
#   ${XDG_CACHE_HOME:-~/.cache}/quinarelle/qt-win64-<version>-<flags hash>/
# Prints that folder on its last line. Cold, this is the longest step of the
# test command (see README, "The game on Windows").
# Usage: scripts/build-qt-win64.sh [--print-prefix]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/quinarelle

# The smallest Qt the game and its tests need: Core, Gui, Widgets, Network
# (the one-copy channel is a local socket), Test and the windows platform
# plugin. Images are the game's own format and PNG; text is drawn by
# Windows' font engine, so no FreeType. Debian's repacked source has no
# wintab.h, hence no tablet events.
QT_FLAGS=(
    -release -static -optimize-size
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-freetype -no-fontconfig
    -qt-zlib -qt-libpng -no-libjpeg -no-gif -qt-pcre -qt-harfbuzz
    -no-feature-tabletevent -no-feature-vulkan
    -no-feature-sql -no-feature-xml -no-feature-concurrent -no-feature-printsupport
    -no-feature-ssl -no-feature-http -no-feature-networkdiskcache -no-feature-dnslookup
    -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-style-windowsvista
    -no-feature-mimetype
    # Widgets the game and its Windows tests never make. Item views, the
    # main window and tabs stay: Qt 6.4's widgets do not build without them.
    -no-feature-filesystemmodel -no-feature-treeview -no-feature-tableview -no-feature-columnview
    -no-feature-listwidget -no-feature-undostack -no-feature-datawidgetmapper -no-feature-completer
    -no-feature-graphicsview -no-feature-mdiarea -no-feature-textedit -no-feature-style-stylesheet
    -no-feature-colordialog -no-feature-fontdialog -no-feature-inputdialog -no-feature-wizard
    -no-feature-progressdialog -no-feature-errormessage -no-feature-splashscreen -no-feature-lcdnumber
    -no-feature-dial -no-feature-keysequenceedit -no-feature-commandlinkbutton -no-feature-toolbox
    -no-feature-fontcombobox -no-feature-spinbox
    -no-feature-splitter -no-feature-statusbar -no-feature-sizegrip -no-feature-scroller
    -no-feature-progressbar
)

# Every function and datum in a section of its own, so the game's link
# (--gc-sections) keeps only what it reaches, not whole object files.
SECTION_FLAGS=(-ffunction-sections -fdata-sections)

QT_VERSION=$(dpkg-query -W -f '${Version}' qt6-base-dev)
FLAGS_HASH=$( { printf '%s\n' "${QT_FLAGS[@]}" "${SECTION_FLAGS[@]}"; cat "$ROOT/cmake/mingw-w64-x86_64.cmake"; \
                x86_64-w64-mingw32-g++-posix --version | head -1; } | sha256sum | cut -c1-12)
PREFIX=$CACHE/qt-win64-${QT_VERSION%%+*}-$FLAGS_HASH

if [[ ${1:-} == --print-prefix ]]; then
    echo "$PREFIX"
    exit 0
fi
if [[ -f $PREFIX/.complete ]]; then
    echo "Qt for Windows is cached: $PREFIX"
    echo "$PREFIX"
    exit 0
fi

# One work folder per set of flags: a build with other flags, running at
# the same time, keeps its own.
WORK=$CACHE/work-qt-win64-$FLAGS_HASH
rm -rf "$WORK"
mkdir -p "$WORK/apt/lists/partial" "$WORK/apt/archives/partial" "$WORK/src"
started=$SECONDS

# Debian's source package, through an apt configuration of our own, so the
# system's sources and package lists stay as they are.
cat > "$WORK/apt/sources.list" <<EOF
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
EOF
apt_private=(-o Dir::Etc::SourceList="$WORK/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
             -o Dir::State::Lists="$WORK/apt/lists" -o Dir::Cache::Archives="$WORK/apt/archives"
             -o Dir::Cache::pkgcache="" -o Dir::Cache::srcpkgcache="")
apt-get "${apt_private[@]}" update -qq
(cd "$WORK/src" && apt-get "${apt_private[@]}" source -qq "qt6-base=$QT_VERSION")
SRC=$(find "$WORK/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Qt builds with precompiled headers; ccache takes them only with these.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi

mkdir -p "$WORK/build"
cd "$WORK/build"
"$SRC/configure" -prefix "$PREFIX" "${QT_FLAGS[@]}" \
    -qt-host-path /usr -- -G Ninja \
    "-DCMAKE_C_FLAGS=${SECTION_FLAGS[*]}" "-DCMAKE_CXX_FLAGS=${SECTION_FLAGS[*]}" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
    "${launcher[@]}" > configure.log 2>&1 || { tail -60 configure.log; exit 1; }
grep -A200 'Configure summary' configure.log | head -120 || true
cmake --build . --parallel "$(nproc)"
cmake --install . > install.log

# What the game's archive carries about this Qt: the notices of the code
# inside it, its licence texts, its version and its configure options.
notices=$PREFIX/share/quinarelle
mkdir -p "$notices"
perl "$ROOT/packaging/win64/qt-notices.pl" "$SRC" \
    src/corelib/kernel src/corelib/text src/corelib/tools src/gui/painting src/gui/text src/network/kernel \
    src/3rdparty/{blake2,double-conversion,easing,harfbuzz-ng,icc,libpng,libpsl,md4,md5,pcre2,rfc6234,sha1,sha3,tinycbor,zlib} \
    >"$notices/QT-THIRD-PARTY-NOTICES.txt"
cp "$SRC/LICENSES/LGPL-3.0-only.txt" "$SRC/LICENSES/GPL-3.0-only.txt" "$notices/"
echo "$QT_VERSION" >"$notices/qt-version.txt"
printf '%s\n' "${QT_FLAGS[@]}" "${SECTION_FLAGS[@]}" >"$notices/configure-flags.txt"
touch "$PREFIX/.complete"
cd /
rm -rf "$WORK"
echo "Qt for Windows built in $(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s," \
     "$(du -sh "$PREFIX" | cut -f1) installed: $PREFIX"
echo "$PREFIX"
