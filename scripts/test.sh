#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
scripts/install-packages.sh xvfb openbox xdotool x11-utils
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 1200)

# The tests again on a build with AddressSanitizer and UndefinedBehaviorSanitizer
# (README, "Sanitizer build").
scripts/sanitize.sh build-asan
