#!/usr/bin/env bash
# Builds the main program alone (no test or benchmark) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh" velto
exec "$root/build/bin/velto" "$@"
