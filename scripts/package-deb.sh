#!/usr/bin/env bash
# Builds the Debian package <out-dir>/quinarelle_<version>_amd64.deb from a
# clean build of the game, the engine and the resources (no tests, no
# benchmarks), with Debian's build flags: the game and pbrain-quinarelle in
# /usr/games, stripped, the game's own folder /usr/lib/games/quinarelle with
# its help document, manual pages, the desktop entry, the icons and the
# AppStream metadata. Depends comes from the programs (dpkg-shlibdeps).
# Usage: scripts/package-deb.sh [out-dir]        (build-deb unless told)
set -euo pipefail
cd "$(dirname "$0")/.."
OUT_DIR=$(realpath -m "${1:-build-deb}")
BUILD_DIR=$OUT_DIR/build
STAGE=$OUT_DIR/root
. scripts/packages.sh
scripts/install-packages.sh "${GAME_PACKAGES[@]}" "${DEB_PACKAGES[@]}"
umask 022

VERSION=$(sed -n 's/^project(Quinarelle VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$VERSION" ] || { echo "no version in CMakeLists.txt" >&2; exit 1; }
DEB=$OUT_DIR/quinarelle_${VERSION}_amd64.deb

rm -rf "$BUILD_DIR" "$STAGE" "$DEB"
mkdir -p "$OUT_DIR"

# Debian's hardening flags; no debugging information, since the programs
# are stripped anyway.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=None "${launcher[@]}" \
      -DCMAKE_CXX_FLAGS="$CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
      -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
      -DQUINARELLE_GAME_DIR=lib/games/quinarelle \
      -DQUINARELLE_BUILD_TESTS=OFF -DQUINARELLE_BUILD_BENCH=OFF
cmake --build "$BUILD_DIR" --target quinarelle pbrain-quinarelle --parallel "$(nproc)"
DESTDIR=$STAGE cmake --install "$BUILD_DIR"

# As dh_strip does for programs.
programs=("$STAGE/usr/lib/games/quinarelle/quinarelle" "$STAGE/usr/games/pbrain-quinarelle")
strip --remove-section=.comment --remove-section=.note "${programs[@]}"

doc=$STAGE/usr/share/doc/quinarelle
man=$STAGE/usr/share/man/man6
mkdir -p "$doc" "$man"
# The licence's own words under the copyright file's header.
{
    cat packaging/deb/copyright.in
    tail -n +3 LICENSE | sed -e 's/^$/./' -e 's/^/ /'
} >"$doc/copyright"
gzip -9n <packaging/deb/changelog >"$doc/changelog.gz"
for page in quinarelle.6 pbrain-quinarelle.6; do
    gzip -9n <"packaging/deb/$page" >"$man/$page.gz"
done

# The libraries the programs link, as package dependencies; dpkg-shlibdeps
# reads a source package's debian/control and looks for the package's files
# in debian/<package>, so it runs in a scratch one that leads to the stage.
scratch=$OUT_DIR/shlibdeps
mkdir -p "$scratch/debian"
printf 'Source: quinarelle\n\nPackage: quinarelle\nArchitecture: amd64\n' >"$scratch/debian/control"
ln -s "$STAGE" "$scratch/debian/quinarelle"
shlibs=$(cd "$scratch" && dpkg-shlibdeps -O debian/quinarelle/usr/lib/games/quinarelle/quinarelle \
             debian/quinarelle/usr/games/pbrain-quinarelle | sed -n 's/^shlibs:Depends=//p')
rm -rf "$scratch"
[ -n "$shlibs" ] || { echo "dpkg-shlibdeps found no dependencies" >&2; exit 1; }

mkdir -p "$STAGE/DEBIAN"
installed_size=$(du -sk --exclude=DEBIAN "$STAGE" | cut -f1)
sed -e "s/@VERSION@/$VERSION/" -e "s/@INSTALLED_SIZE@/$installed_size/" \
    -e "s/@SHLIBS_DEPENDS@/$shlibs/" packaging/deb/control.in >"$STAGE/DEBIAN/control"
(cd "$STAGE" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$STAGE/DEBIAN/md5sums"
chmod 0644 "$STAGE/DEBIAN/control" "$STAGE/DEBIAN/md5sums"

dpkg-deb --root-owner-group -Zxz --build "$STAGE" "$DEB"
echo "$DEB"
