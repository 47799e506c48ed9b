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
# Files of others in the output directory, with names like the packages', must stay.
mkdir -p "$scratch/dist/mapemit-notes"
echo kept >"$scratch/dist/mapemit-notes/todo.txt"
echo kept >"$scratch/dist/mapemit_0.9_amd64.deb.sig"
# The output directory is relative to where the script is called from.
(cd "$scratch/another checkout/doc" && umask 077 && env -u SOURCE_DATE_EPOCH \
  TZ=Pacific/Kiritimati bash ../scripts/package.sh ../../dist >"$scratch/package.log" 2>&1) ||
  {
    cat "$scratch/package.log"
    echo "mapemit: reproducible packages: the second build failed" >&2
    exit 1
  }

failed=0
for kept in mapemit-notes/todo.txt mapemit_0.9_amd64.deb.sig; do
  if [ "$(cat "$scratch/dist/$kept" 2>/dev/null)" != kept ]; then
    echo "mapemit: reproducible packages: $kept in the output directory was not left alone" >&2
    failed=1
  fi
done
packages=$( (cut -d' ' -f3 "$DIST/SHA256SUMS" "$scratch/dist/SHA256SUMS"; echo SHA256SUMS) | sort -u)
for name in $packages; do
  if ! cmp -s "$DIST/$name" "$scratch/dist/$name"; then
    echo "mapemit: reproducible packages: $name: differs between the two builds" >&2
    failed=1
  fi
done
if [ "$failed" -ne 0 ]; then
  head -n 50 "$DIST/SHA256SUMS" "$scratch/dist/SHA256SUMS" >&2
  exit 1
fi
echo "reproducible packages: $(echo $packages) identical"
