#!/usr/bin/env bash
# Builds mapemit and regenerates example/ from example/maps/maplist.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --build-only
cmake -S . -B build -G Ninja -DMAPEMIT_TESTS=OFF
cmake --build build
cd example/maps && ../../build/mapemit
