#!/usr/bin/env bash
# Builds Orvalt_SDK, its demo and the README's usage program (orvalt_usage) in Release
# (build/release) and runs the demo on the built-in cage, a cube with three creased edges, at
# level 8, writing build/demo.obj. Arguments are handed on to the demo: a cage file of its own,
# --level N, --out PATH (see --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

build="$root/build/release"
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVALT_SDK_BUILD_EXAMPLES=ON
cmake --build "$build" -j "$jobs" --target orvalt_demo orvalt_usage

"$build/examples/orvalt_demo" --out "$root/build/demo.obj" "$@"
