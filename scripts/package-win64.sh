#!/usr/bin/env bash
# Cross-builds for 64-bit Windows and packs the release downloads:
#   <build-dir>/pbrain-quinarelle-<version>-win64.zip   the engine (no Qt)
#   <build-dir>/Quinarelle-<version>-win64.zip          the game, portable
#   <build-dir>/Quinarelle-<version>-win64.msi          the game's installer
#   <build-dir>/Quinarelle-<version>-win64-relink.zip   the game's relink kit
# in the build folders <build-dir>/engine and <build-dir>/game. The game is
# linked with the static Qt for Windows that scripts/build-qt-win64.sh
# builds once and caches. Its build runs the artwork generator of a native
# build: --host-tools names that build's QuinarelleHostTools.cmake; without
# it, the generator alone is built natively in <build-dir>/tools.
# Needs MinGW-w64 (g++-mingw-w64-x86-64-posix) and wixl, which
# scripts/setup.sh installs.
# Usage: scripts/package-win64.sh [--game-only] [--host-tools FILE] [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

game_only=false host_tools=
while [[ $# -gt 0 ]]; do
    case $1 in
        --game-only) game_only=true; shift ;;
        --host-tools) host_tools=$(realpath "$2"); shift 2 ;;
        *) break ;;
    esac
done
BUILD_DIR=$(realpath -m "${1:-build-win64}")
mkdir -p "$BUILD_DIR"

if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
    echo "x86_64-w64-mingw32-g++-posix not found: run scripts/setup.sh" \
         "(or apt-get install g++-mingw-w64-x86-64-posix)" >&2
    exit 1
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
VERSION=$(sed -n 's/^project(Quinarelle VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

if ! $game_only; then
    cmake -S . -B "$BUILD_DIR/engine" --toolchain cmake/mingw-w64-x86_64.cmake \
          -DQUINARELLE_ENGINE_ONLY=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
    cmake --build "$BUILD_DIR/engine" --parallel "$(nproc)"
    (cd "$BUILD_DIR/engine" && cpack -G ZIP -B "$BUILD_DIR")
    rm -rf "$BUILD_DIR/_CPack_Packages"
fi

qt=$(scripts/build-qt-win64.sh | tail -n1)
if [[ -z $host_tools ]]; then
    cmake -S . -B "$BUILD_DIR/tools" -DCMAKE_BUILD_TYPE=Release \
          -DQUINARELLE_BUILD_TESTS=OFF -DQUINARELLE_BUILD_BENCH=OFF "${launcher[@]}"
    cmake --build "$BUILD_DIR/tools" --target quinarelle-artgen --parallel "$(nproc)"
    host_tools=$BUILD_DIR/tools/QuinarelleHostTools.cmake
fi

# Qt's toolchain file loads ours after it; it is named here because the
# cached Qt may have been built from another checkout.
game=$BUILD_DIR/game
# A build configured against another Qt (other flags, another cache
# folder) would keep finding that Qt's packages: it starts afresh.
if [[ -f $game/CMakeCache.txt ]] && grep -v -F "$qt/" "$game/CMakeCache.txt" | grep -q -F "$(dirname "$qt")/qt-win64-"; then
    rm -rf "$game"
fi
cmake -S . -B "$game" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
      -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
      -DQT_CHAINLOAD_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
      -DQUINARELLE_HOST_TOOLS="$host_tools" "${launcher[@]}" >"$BUILD_DIR/game-configure.log" ||
    { cat "$BUILD_DIR/game-configure.log"; exit 1; }
cmake --build "$game" --parallel "$(nproc)"

packaging/win64/pack-game.sh "$game" "$qt" "$VERSION" "$BUILD_DIR"
ls -l "$BUILD_DIR"/*.zip "$BUILD_DIR"/*.msi
