#!/usr/bin/env bash
# Builds the game, the engine and the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the tests on that build: the first
# report of either fails its test. Needs what scripts/setup.sh installs.
# Usage: scripts/sanitize.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build-asan}

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQUINARELLE_SANITIZE=ON -DQUINARELLE_BUILD_BENCH=OFF "${launcher[@]}"
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
cd "$BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 1200
