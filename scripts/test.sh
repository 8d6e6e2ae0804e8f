#!/usr/bin/env bash
# Installs everything the tests need, builds everything and runs every test,
# the Debian package's included (it is built in build/deb/ and checked).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 1200)

# The tests again on a build with AddressSanitizer and UndefinedBehaviorSanitizer
# (README, "Sanitizer build").
scripts/sanitize.sh build-asan
