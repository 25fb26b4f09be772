#!/bin/bash
# Installs, as root on Debian 12, every package the build, the tests and the game need (nothing when all are there).
set -euo pipefail
pkgs=(g++ cmake ninja-build googletest libbenchmark-dev clang libclang-rt-14-dev
      g++-mingw-w64-i686-posix wine wine32:i386 xvfb xauth xdotool imagemagick fonts-liberation2
      fonts-wine)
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
