#!/usr/bin/env bash
# Installs what building and testing mapemit need on Debian 12 (or Ubuntu); skips what is there.
set -euo pipefail

PACKAGES=(
  g++ clang cmake ninja-build git python3 time   # build, fuzz and test drivers
  googletest libgtest-dev                        # unit tests (sources also serve the Windows build)
  libclang-rt-14-dev                             # sanitizers and libFuzzer for clang
  fteqcc                                         # a real QuakeC compiler for the compile tests
  g++-mingw-w64-x86-64 wine64                    # the Windows build and running it
)
if [ "${1:-}" = "--build-only" ]; then
  PACKAGES=(g++ cmake ninja-build)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
