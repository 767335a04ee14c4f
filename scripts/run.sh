#!/usr/bin/env bash
# Builds Velto and starts the main program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"
exec "$root/build/bin/velto" "$@"
