#!/usr/bin/env bash
# Installs what the game needs (Debian 12), builds the game alone in
# build-play/ and starts it. Tests, benchmarks and the Windows engine are
# scripts/test.sh's.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-play
. scripts/packages.sh
scripts/install-packages.sh "${GAME_PACKAGES[@]}"

# Configured once; the build configures again by itself when a CMakeLists
# changes.
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Optimised as the other builds are (-O2), without their debugging
    # information, which only slows the build down here.
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
          "${launcher[@]}" \
          -DQUINARELLE_BUILD_TESTS=OFF -DQUINARELLE_BUILD_BENCH=OFF
fi
cmake --build "$BUILD_DIR" --target quinarelle --parallel "$(nproc)"
exec "$BUILD_DIR/bin/quinarelle"
