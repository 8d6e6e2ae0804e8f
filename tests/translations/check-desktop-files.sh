#!/usr/bin/env bash
# check-desktop-files.sh DESKTOP METAINFO LANGUAGE...
# The menu entry and the AppStream file validate with their translations,
# and both carry every language the game carries. Exits 77 (skipped) when
# a validator is missing.
set -euo pipefail
desktop=$1 metainfo=$2
shift 2
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 77; }
done
desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$metainfo"
faults=0
for language in "$@"; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$desktop" || { echo "$desktop: no $key[$language]"; faults=1; }
    done
    summaries=$(grep -c "<summary xml:lang=\"$language\">" "$metainfo" || true)
    paragraphs=$(grep -c "<p xml:lang=\"$language\">" "$metainfo" || true)
    items=$(grep -c "<li xml:lang=\"$language\">" "$metainfo" || true)
    english_items=$(grep -c '<li>' "$metainfo")
    if [[ $summaries != 1 || $paragraphs != "$(grep -c '<p>' "$metainfo")" || $items != "$english_items" ]]; then
        echo "$metainfo: $language has $summaries summary, $paragraphs paragraphs, $items of $english_items items"
        faults=1
    fi
done
[[ $faults == 0 ]] && echo "1 passed, 0 failed"
exit "$faults"
