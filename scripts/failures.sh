#!/usr/bin/env bash
# Prints what each failed check of the last ctest run said, and nothing
# else: a long test program's output is cut in the middle when shown
# whole, and the failure is then the part lost.
#   bash scripts/failures.sh [build/Testing/Temporary/LastTest.log]
set -euo pipefail
log="${1:-$(cd "$(dirname "$0")/.." && pwd)/build/Testing/Temporary/LastTest.log}"
[ -f "$log" ] || exit 0
echo "What the failed checks said:"
# A check's message runs from its "file:line: Failure" to the next line of
# the test runner's own; at most 40 lines of one, 400 in all.
awk '
    /: Failure$/ { inside = 1; lines = 0 }
    inside && /^\[ *(RUN|OK|FAILED|SKIPPED) *\]/ { inside = 0 }
    /^\[  FAILED  \] .*\([0-9]+ ms\)$/ { print; printed++ }
    inside && lines < 40 { print; lines++; printed++ }
    printed >= 400 { exit }
' "$log"
