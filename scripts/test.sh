#!/usr/bin/env bash
# Builds Velto and runs every test headless: each test program on company
# files (SQLite) and again on the tests' private PostgreSQL server. Prints
# at the end how long the tests ran (ctest's label summary above it splits
# the programs' time into the file run and the server run).
#   bash scripts/test.sh                 everything
#   bash scripts/test.sh -L postgresql   the server runs only
#   bash scripts/test.sh -LE postgresql  the file runs only
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
source "$root/scripts/testserver.sh"
trap stop_test_server EXIT
cd "$root/build"
started=$SECONDS
status=0
ctest --output-on-failure -j"$(nproc)" "$@" || status=$?
elapsed=$((SECONDS - started))
# Last, where a shortened log keeps it: what each failed check said.
if [ "$status" -ne 0 ]; then
  bash "$root/scripts/failures.sh" "$root/build/Testing/Temporary/LastTest.log" || true
fi
printf 'The tests ran %d min %02d s on %d cores.\n' $((elapsed / 60)) $((elapsed % 60)) "$(nproc)"
exit "$status"
