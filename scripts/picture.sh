#!/usr/bin/env bash
# Makes the README picture, docs/picture.png (800 x 400): the cage on the left, its tessellation
# shaded by the output normals on the right. Builds and runs the demo through scripts/demo.sh on
# the cage (default examples/creased_box.obj) at the level (default 8), writing the triangle mesh
# to build/picture/<cage>_tess.obj, then draws both with scripts/picture.py (python3 only, no
# packages). The demo does not write the cage it read, so picture.py reads the cage file itself.
#
# Usage: scripts/picture.sh [CAGE.obj [LEVEL]]
# PICTURE_OUT=path.png writes the picture elsewhere.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

cage=${1:-$root/examples/creased_box.obj}
level=${2:-8}
out=${PICTURE_OUT:-$root/docs/picture.png}
[ -f "$cage" ] || { echo "picture.sh: no cage file '$cage'" >&2; exit 1; }
cage=$(cd "$(dirname "$cage")" && pwd)/$(basename "$cage")

mkdir -p "$root/build/picture" "$(dirname "$out")"
mesh="$root/build/picture/$(basename "${cage%.*}")_tess.obj"
"$root/scripts/demo.sh" "$cage" --level "$level" --out "$mesh"
python3 "$root/scripts/picture.py" "$cage" "$mesh" "$out"
