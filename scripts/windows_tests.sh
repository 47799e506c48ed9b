#!/usr/bin/env bash
# Cross-builds mapemit.exe and its tests with MinGW-w64 and runs the suite under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-win}

cmake -S . -B "$BUILD" -G Ninja -DMAPEMIT_TESTS=ON -DMAPEMIT_WERROR=ON -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake
cmake --build "$BUILD"

export WINEDEBUG=-all WINEPREFIX="$(cd "$BUILD" && pwd)/wineprefix" WINEDLLOVERRIDES="mscoree,mshtml="
WINE=/usr/lib/wine/wine64
[ -x "$WINE" ] || WINE=$(command -v wine64 || command -v wine)
# A cold Wine start costs seconds. Boot the prefix once, keep one server and one idle Windows
# process alive for the whole pass, so each test's start costs a few tens of milliseconds.
wineserver -p 2>/dev/null || true # already running is fine: the idle process keeps it up
wineboot -i >/dev/null 2>&1
sleep 3600 | "$WINE" cmd.exe >/dev/null 2>&1 &
KEEPALIVE=$!
stop_wine() {
  kill "$KEEPALIVE" 2>/dev/null || true
  pkill -P $$ sleep 2>/dev/null || true
  wineserver -k 2>/dev/null || true
}
trap stop_wine EXIT
sleep 2

ctest --test-dir "$BUILD" --output-on-failure
