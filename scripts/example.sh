#!/usr/bin/env bash
# Builds mapemit and regenerates example/ from example/maps/maplist.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --build-only
# The README's build: the same directory, so no other generator or options than its own.
cmake -S . -B build
cmake --build build --target mapemit
cd example/maps && ../../build/mapemit
