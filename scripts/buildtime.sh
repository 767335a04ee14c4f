#!/usr/bin/env bash
# Times a cold build on this machine: a fresh build folder, ccache off, the
# default target (programs and tests), two jobs unless told otherwise.
# Prints the wall time and the processor time (user + system) of configure
# and build together. The build folder is removed afterwards.
#
#   bash scripts/buildtime.sh [jobs]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${1:-2}
dir=$(mktemp -d "${TMPDIR:-/tmp}/velto-coldbuild.XXXXXX")
trap 'rm -rf "$dir"' EXIT
log=$dir/build.log

export CCACHE_DISABLE=1
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

TIMEFORMAT='%R %U %S'
timing=$( { time {
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$log" 2>&1 &&
  ninja -C "$dir" -j"$jobs" >>"$log" 2>&1
} ; } 2>&1 ) || { tail -n 40 "$log"; echo "cold build failed" >&2; exit 1; }

read -r wall user sys <<<"$timing"
awk -v w="$wall" -v u="$user" -v s="$sys" -v j="$jobs" -v n="$(nproc)" \
    -v lb="$load_before" -v la="$(cut -d' ' -f1-3 /proc/loadavg)" 'BEGIN {
  cpu = u + s
  printf "cold build, -j%d, %d cores, ccache off\n", j, n
  printf "wall:      %6.1f min\n", w / 60
  printf "processor: %6.1f min (user %.1f, system %.1f, system %.0f %%)\n", cpu / 60, u / 60, s / 60, cpu ? 100 * s / cpu : 0
  printf "load average before: %s, after: %s\n", lb, la
}'
