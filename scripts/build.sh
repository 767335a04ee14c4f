#!/usr/bin/env bash
# Configures (once) and builds Velto into ./build. Incremental and quiet when nothing changed.
#   bash scripts/build.sh            everything, the tests and benchmarks too
#   bash scripts/build.sh velto      only the targets named (and what they need)
# VELTO_WARNINGS_AS_ERRORS=ON, when build/ is configured, makes every warning
# fail the build (CI's .ci/run sets it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"

build="$root/build"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_BASEDIR="$root"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELTO_WARNINGS_AS_ERRORS="${VELTO_WARNINGS_AS_ERRORS:-OFF}"
fi
cmake --build "$build" -- -j"$(nproc)" "$@"
