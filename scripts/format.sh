#!/usr/bin/env bash
# Formats every C++ source of the repository with clang-format and the checked-in .clang-format.
# With --check it changes nothing and fails, listing the offending lines, if a file is not
# formatted.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

mode=(-i)
case "${1:-}" in
  --check) mode=(--dry-run --Werror) ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

# Line breaking differs between clang-format releases; the tree is kept formatted by release 14,
# so a check with another release only reports and does not fail.
version=$(clang-format --version | sed -E 's/.*version ([0-9]+).*/\1/')
if [ "${mode[0]}" = "--dry-run" ] && [ "$version" != "14" ]; then
  echo "format: clang-format $version found, the tree is formatted with release 14: check skipped"
  exit 0
fi

dirs=(foundation elements sdk conversion subdivision patch tessellation tests bench examples fuzz)
find "${dirs[@]}" \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
  xargs -0 clang-format --style=file "${mode[@]}"
