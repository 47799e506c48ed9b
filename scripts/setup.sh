#!/usr/bin/env bash
# Installs what building and testing mapemit need on Debian 12 (or Ubuntu); skips what is there.
# With --build-only, only what building the tool needs: the first line of packages.txt.
set -euo pipefail
cd "$(dirname "$0")"

lines=$(grep -v '^#' packages.txt | sed 's/#.*//')
[ "${1:-}" = "--build-only" ] && lines=$(echo "$lines" | head -n 1)
missing=()
for p in $lines; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
