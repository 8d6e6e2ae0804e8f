#!/usr/bin/env bash
# Builds the Debian package from debian/ the way Debian builds it: a copy of
# the sources (what git tracks or would track) in <out-dir>/quinarelle-<version>,
# its source package (.dsc) beside it, then dpkg-buildpackage -us -uc -b,
# after dpkg-checkbuilddeps (what is missing is installed). The results land
# in <out-dir>: quinarelle_<version>_amd64.deb, the -dbgsym package, the
# .buildinfo and .changes. SOURCE_DATE_EPOCH comes from debian/changelog, so
# two builds of the same sources give the same bytes.
#
# The project's tests run in the test command itself, so the package is built
# without them (DEB_BUILD_OPTIONS=nocheck) unless --check is given.
# --chroot builds in a fresh Debian 12 root made by mmdebstrap, from
# build-essential and the Build-Depends alone (needs root and the network).
# Usage: scripts/package-deb.sh [--check] [--chroot] [out-dir]   (build-deb unless told)
set -euo pipefail
cd "$(dirname "$0")/.."
check=no chroot=no
while [ $# -gt 0 ]; do
    case $1 in
        --check) check=yes ;;
        --chroot) chroot=yes ;;
        -*) echo "unknown option $1" >&2; exit 2 ;;
        *) break ;;
    esac
    shift
done
OUT_DIR=$(realpath -m "${1:-build-deb}")
. scripts/packages.sh
scripts/install-packages.sh "${DEB_PACKAGES[@]}"
[ "$chroot" = no ] || scripts/install-packages.sh "${DEB_CHROOT_PACKAGES[@]}"
umask 022

VERSION=$(dpkg-parsechangelog -S Version)
project_version=$(sed -n 's/^project(Quinarelle VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ "$VERSION" = "$project_version" ] ||
    { echo "debian/changelog's latest entry is $VERSION, CMakeLists.txt says $project_version" >&2; exit 1; }
SOURCE=$OUT_DIR/quinarelle-$VERSION

rm -rf "$SOURCE" "$OUT_DIR"/quinarelle[_-]*"$VERSION"[_.]*
mkdir -p "$SOURCE"
# The sources as a clean checkout would have them, with uncommitted changes:
# tracked and untracked files, not what .gitignore names (the build folders).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null -T - -cf - | tar -xf - -C "$SOURCE"
else
    tar --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$SOURCE"
fi
(cd "$OUT_DIR" && dpkg-source -b "$SOURCE" >/dev/null)

jobs=$(nproc)
[ "$jobs" -le 6 ] || jobs=6  # a shared machine's share
options=${DEB_BUILD_OPTIONS:-}
[ "$check" = yes ] || options="$options nocheck"
export DEB_BUILD_OPTIONS="${options# }"

if [ "$chroot" = yes ]; then
    [ "$(id -u)" -eq 0 ] || { echo "--chroot needs root (mmdebstrap's root mode)" >&2; exit 1; }
    # The root lives only while the hooks run; they copy the sources in, install
    # the Build-Depends, build, and copy the results out.
    mmdebstrap --variant=buildd \
        --customize-hook="mkdir -p \"\$1/build\"" \
        --customize-hook="copy-in '$SOURCE' /build" \
        --customize-hook="chroot \"\$1\" apt-get build-dep -y --no-install-recommends /build/quinarelle-$VERSION" \
        --customize-hook="chroot \"\$1\" env DEB_BUILD_OPTIONS='$DEB_BUILD_OPTIONS' sh -c 'cd /build/quinarelle-$VERSION && dpkg-buildpackage -us -uc -b --jobs-try=$jobs'" \
        --customize-hook="rm -rf \"\$1/build/quinarelle-$VERSION\"" \
        --customize-hook="sync-out /build '$OUT_DIR'" \
        bookworm /dev/null
else
    if ! (cd "$SOURCE" && dpkg-checkbuilddeps); then
        SUDO=""
        [ "$(id -u)" -eq 0 ] || SUDO=sudo
        $SUDO apt-get -o DPkg::Lock::Timeout=300 update
        DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=300 build-dep -y \
            --no-install-recommends "$SOURCE"
    fi
    # ccache when it is there, with the user's own cache (debhelper gives the
    # build a HOME of its own). The objects do not depend on the folder the
    # copy is in: paths are taken relative to it and its -ffile-prefix-map
    # (Debian's flags) maps it to "." whatever it is, so copies elsewhere, as
    # the second build of the reproducibility test, share the cache.
    if command -v ccache >/dev/null; then
        export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)} \
               CCACHE_BASEDIR=$SOURCE CCACHE_IGNOREOPTIONS="-ffile-prefix-map=$SOURCE=."
    fi
    (cd "$SOURCE" && dpkg-buildpackage -us -uc -b --jobs-try="$jobs")
fi
echo "$OUT_DIR/quinarelle_${VERSION}_amd64.deb"
