#!/usr/bin/env bash
# Installs everything the tests need (Debian 12), configures and builds
# everything: the game, the engine, the tests, the benchmarks and the
# Windows engine.
# Usage: scripts/setup.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
. scripts/packages.sh
scripts/install-packages.sh "${GAME_PACKAGES[@]}" "${DEB_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
