#!/usr/bin/env bash
# Installs everything the tests need (Debian 12), configures and builds
# everything: the game, the engine, the tests, the benchmarks and the
# Windows engine; and builds the static Qt for Windows that the Windows game
# links with, once (it is cached outside the repository; cold, this is the
# longest step).
# Usage: scripts/setup.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
. scripts/packages.sh
scripts/install-packages.sh "${GAME_PACKAGES[@]}" "${DEB_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

scripts/build-qt-win64.sh
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
