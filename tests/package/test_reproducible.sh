#!/usr/bin/env bash
# Builds the release packages again from a clone of HEAD at another path, with another umask and
# time zone, and checks that they and SHA256SUMS are byte for byte those in DIST.
# Usage: bash tests/package/test_reproducible.sh DIST
set -euo pipefail
DIST=$(realpath "$1")
cd "$(dirname "$0")/../.."
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "reproducible packages: skipped: uncommitted changes, so $DIST is not HEAD's"
  exit 0
fi
scratch=$(mktemp -d /tmp/mapemit_reproducible.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
git clone -q --no-hardlinks . "$scratch/another checkout"
(cd "$scratch/another checkout" && umask 077 && env -u SOURCE_DATE_EPOCH TZ=Pacific/Kiritimati \
  bash scripts/package.sh "$scratch/dist" >"$scratch/package.log" 2>&1) ||
  {
    cat "$scratch/package.log"
    echo "mapemit: reproducible packages: the second build failed" >&2
    exit 1
  }

failed=0
for name in $( (cd "$DIST" && ls mapemit[-_]* SHA256SUMS; cd "$scratch/dist" && ls) | sort -u); do
  if ! cmp -s "$DIST/$name" "$scratch/dist/$name"; then
    echo "mapemit: reproducible packages: $name: differs between the two builds" >&2
    failed=1
  fi
done
if [ "$failed" -ne 0 ]; then
  head -n 50 "$DIST/SHA256SUMS" "$scratch/dist/SHA256SUMS" >&2
  exit 1
fi
echo "reproducible packages: $(cd "$DIST" && ls mapemit[-_]* SHA256SUMS | tr '\n' ' ')identical"
