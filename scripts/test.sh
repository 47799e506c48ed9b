#!/usr/bin/env bash
# The whole test suite: native build and tests, then the Windows build under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

echo "== native build and tests"
cmake -S . -B build -G Ninja
cmake --build build
ctest --test-dir build --output-on-failure

echo "== Windows build (MinGW-w64) and tests under Wine"
bash scripts/windows_tests.sh build-win
