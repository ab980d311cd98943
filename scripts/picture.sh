#!/usr/bin/env bash
# Draws a cage and its tessellation side by side (800 x 400 PNG): the cage on the left, its
# tessellation shaded by the output normals on the right. Builds and runs the demo through
# scripts/demo.sh on the cage (default examples/creased_box.obj) at the level (default 8), writing
# the triangle mesh to build/picture/<cage>_tess.obj, then draws both with scripts/picture.py
# (python3 only, no packages). The demo does not write the cage it read, so picture.py reads the
# cage file itself.
#
# Usage: scripts/picture.sh [--readme | --out PATH.png] [CAGE.obj [LEVEL]]
# The picture goes to build/picture/<cage>.png; --out PATH.png writes it there instead, and
# --readme redraws the README picture, docs/picture.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

out=""
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --readme) out=$root/docs/picture.png ;;
    --out)
      [ $# -ge 2 ] || { echo "picture.sh: --out needs a path" >&2; exit 2; }
      out=$2
      shift
      ;;
    -h | --help)
      echo "usage: $0 [--readme | --out PATH.png] [CAGE.obj [LEVEL]]"
      exit 0
      ;;
    -*) echo "picture.sh: unknown option '$1'" >&2; exit 2 ;;
    *) args+=("$1") ;;
  esac
  shift
done
[ ${#args[@]} -le 2 ] || { echo "usage: $0 [--readme | --out PATH.png] [CAGE.obj [LEVEL]]" >&2; exit 2; }

cage=${args[0]:-$root/examples/creased_box.obj}
level=${args[1]:-8}
[ -f "$cage" ] || { echo "picture.sh: no cage file '$cage'" >&2; exit 1; }
cage=$(cd "$(dirname "$cage")" && pwd)/$(basename "$cage")
name=$(basename "${cage%.*}")
out=${out:-$root/build/picture/$name.png}

mkdir -p "$root/build/picture" "$(dirname "$out")"
mesh="$root/build/picture/${name}_tess.obj"
"$root/scripts/demo.sh" "$cage" --level "$level" --out "$mesh"
python3 "$root/scripts/picture.py" "$cage" "$mesh" "$out"
echo "picture.sh: wrote $out"
