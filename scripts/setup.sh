#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and test Orvalt_SDK; does nothing when
# everything is already there. With --peer it also installs OpenSubdiv (libosd-dev), which only
# the peer benchmark (orvalt_peer_bench) needs.
set -euo pipefail

peer=0
for arg in "$@"; do
  case "$arg" in
    --peer) peer=1 ;;
    *) echo "usage: $0 [--peer]" >&2; exit 2 ;;
  esac
done

need=()
command -v cmake >/dev/null 2>&1 || need+=(cmake)
command -v g++ >/dev/null 2>&1 || need+=(g++)
command -v make >/dev/null 2>&1 || need+=(make)
command -v clang-format >/dev/null 2>&1 || need+=(clang-format)
[ -f /usr/include/boost/scoped_array.hpp ] || need+=(libboost-dev)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
if [ "$peer" -eq 1 ]; then
  [ -f /usr/include/opensubdiv/bfr/surface.h ] || need+=(libosd-dev)
fi

if [ ${#need[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "setup: installing ${need[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${need[@]}"
