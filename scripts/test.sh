#!/usr/bin/env bash
# Builds Velto and runs every test headless: each test program on company
# files (SQLite) and again on the tests' private PostgreSQL server.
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
ctest --output-on-failure -j"$(nproc)" "$@"
