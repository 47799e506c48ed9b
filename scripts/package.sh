#!/usr/bin/env bash
# Builds the release packages into dist/ with CPack: the Windows zip (cross-built with
# MinGW-w64) and the Linux tarball. Usage: bash scripts/package.sh [DIST_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
DIST=$(realpath -m "${1:-dist}")
mkdir -p "$DIST"

build() { # build directory, then extra configure arguments
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMAPEMIT_TESTS=OFF \
    -DMAPEMIT_WERROR=ON "$@"
  cmake --build "$dir"
  (cd "$dir" && cpack -B "$DIST")
}
build build-pkg-linux
build build-pkg-win -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake
rm -rf "$DIST/_CPack_Packages"
ls -l "$DIST"
