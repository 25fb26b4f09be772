#!/bin/bash
# Installs, as root on Debian 12, the packages that are missing (nothing when all are there): with "play",
# what building the game for Windows and playing it under Wine need; with "all" (the default), the tests'
# tools as well (GoogleTest, Google Benchmark, clang for the fuzz targets, and what the end-to-end tests
# drive and photograph the game with).
#   tools/install-deps.sh [play|all]
set -euo pipefail
play=(g++ cmake ninja-build g++-mingw-w64-i686-posix wine wine32:i386 xvfb fonts-liberation2 fonts-wine)
tests=(googletest libbenchmark-dev clang libclang-rt-14-dev xauth xdotool imagemagick)
case "${1:-all}" in
  play) pkgs=("${play[@]}") ;;
  all) pkgs=("${play[@]}" "${tests[@]}") ;;
  *) echo "usage: $0 [play|all]" >&2; exit 2 ;;
esac
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "missing packages: ${missing[*]} (run this script as root to install them)" >&2
  exit 1
fi
# 32-bit Wine needs the i386 architecture.
dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
