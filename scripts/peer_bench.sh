#!/usr/bin/env bash
# Installs OpenSubdiv when missing (scripts/setup.sh --peer), builds orvalt_peer_bench in
# Release in build/peer and runs it; arguments go to the benchmark (--reps N, --min-time S,
# --cage torus|cube|irregular, --level L). JOBS sets the build's parallel jobs (default nproc).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" --peer

build="$root/build/peer"
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVALT_SDK_BUILD_PEER_BENCH=ON \
  -DORVALT_SDK_BUILD_TESTS=OFF -DORVALT_SDK_BUILD_BENCH=OFF -DORVALT_SDK_BUILD_EXAMPLES=OFF
cmake --build "$build" -j "$jobs" --target orvalt_peer_bench
"$build/bench/peer/orvalt_peer_bench" "$@"
