#!/usr/bin/env bash
# The whole test suite: native tests, the same under ASan+UBSan with a bounded fuzz run,
# a benchmark smoke run, the Windows build under Wine, then the release packages.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
FUZZ_SECONDS=${FUZZ_SECONDS:-60}

# Each build directory has its own generator and options: build/ is the README's plain build
# (scripts/example.sh's too), which this script leaves alone.
echo "== native build and tests"
cmake -S . -B build-test -G Ninja -DMAPEMIT_TESTS=ON -DMAPEMIT_WERROR=ON
cmake --build build-test
ctest --test-dir build-test --output-on-failure

echo "== sanitized build (clang, ASan + UBSan) and tests, then ${FUZZ_SECONDS}s of fuzzing"
CXX=clang++ cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAPEMIT_TESTS=ON -DMAPEMIT_WERROR=ON \
  -DMAPEMIT_SANITIZE=ON -DMAPEMIT_FUZZ=ON
cmake --build build-san
ctest --test-dir build-san --output-on-failure
mkdir -p build-san/fuzz-corpus
build-san/tests/fuzz/fuzz_map_list -max_total_time="$FUZZ_SECONDS" -max_len=2048 \
  build-san/fuzz-corpus tests/fuzz/corpus 2>&1 | tail -n 3

echo "== benchmark smoke run at 100k names (checks the output; asserts no time)"
python3 bench/run.py --mapemit build-test/mapemit --sizes 100000 --pairs 1

echo "== Windows build (MinGW-w64) and tests under Wine"
bash scripts/windows_tests.sh build-win

echo "== release packages (CPack): unpacked or installed, checked, run on the example, built again"
bash scripts/package.sh dist
VERSION=$(sed -n 's/^project(mapemit VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
python3 tests/package/test_packages.py --dist dist --example example --version "$VERSION"
bash tests/package/test_reproducible.sh dist
