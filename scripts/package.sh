#!/usr/bin/env bash
# Builds the release packages into dist/ with CPack (the Windows zip, cross-built with MinGW-w64;
# the Linux tarball; the Debian package) and their SHA256SUMS, the same bytes from any checkout
# of one commit. Usage: bash scripts/package.sh [DIST_DIR]
set -euo pipefail
DIST=$(realpath -m "${1:-dist}") # from where it was called
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# CPack writes into a private directory; only the packages and SHA256SUMS go into DIST, which
# may hold other files (older releases, a checkout), replacing files of the same names alone.
STAGE=$(mktemp -d)
trap 'rm -rf "$STAGE"' EXIT

# Everything that would differ between checkouts, machines and runs is fixed: times come from
# the last commit, zip's local times are UTC, modes do not follow the caller's umask, names sort
# in byte order, and the compiler writes no checkout path into the binaries.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct) || {
    echo "mapemit: package: no git history to date the release; set SOURCE_DATE_EPOCH" >&2
    exit 1
  }
fi
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C
umask 022

# The zip's example holds the four generated files as mapemit.exe writes them, with CR LF, so
# that mapemit.exe --check passes in it; the checkout's have LF, as the Linux build writes them.
crlf_generated() { # example directory
  sed -i 's/\r*$/\r/' "$1"/{maps.h,wp_qclist.qc,wp_aliases.qc,wp_list.qc}
}

build() { # build directory, then extra configure arguments
  local dir=$1
  shift
  rm -rf "$dir" # a release starts from scratch: a kept cache could hold other flags
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMAPEMIT_TESTS=OFF \
    -DMAPEMIT_WERROR=ON -DMAPEMIT_RELEASE=ON "$@"
  cmake --build "$dir"
  (cd "$dir" && cpack -B "$STAGE")
}

# CPack's zip and tarball carry the packer's owner ids (the zip in extra fields, with times) and
# list files in the order the disk gives them: repack them by name, owned by root, every file
# dated SOURCE_DATE_EPOCH. (CPack's .deb already is so.)
repack() { # archive
  local archive=$1 top scratch
  top=$(basename "$archive")
  top=${top%.zip}
  top=${top%.tar.gz}
  scratch=$(mktemp -d)
  case $archive in
  *.tar.gz)
    tar -xzf "$archive" -C "$scratch"
    # Listed in byte order of the whole path, as the zip and the .deb list theirs.
    (cd "$scratch" && find "$top" -print0 | sort -z) |
      tar -C "$scratch" -cf - --null --no-recursion -T - --format=gnu --owner=0 --group=0 \
        --numeric-owner --mode=u=rwX,go=rX --mtime=@"$SOURCE_DATE_EPOCH" | gzip -9n >"$archive"
    ;;
  *.zip)
    (cd "$scratch" && unzip -q "$archive" && crlf_generated "$top/example" &&
      chmod -R u=rwX,go=rX "$top" &&
      find "$top" -exec touch -d @"$SOURCE_DATE_EPOCH" {} + && rm "$archive" &&
      find "$top" -type f | sort | zip -q -X -9 "$archive" -@)
    ;;
  esac
  rm -rf "$scratch"
}

build build-pkg-linux
build build-pkg-win -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake
rm -rf "$STAGE/_CPack_Packages"
for archive in "$STAGE"/*.tar.gz "$STAGE"/*.zip; do
  repack "$archive"
done
packages=()
for package in "$STAGE"/*; do
  packages+=("$(basename "$package")")
done
(cd "$STAGE" && sha256sum "${packages[@]}" >SHA256SUMS)
mkdir -p "$DIST"
for name in "${packages[@]}" SHA256SUMS; do
  mv -f "$STAGE/$name" "$DIST/$name"
done
ls -l "$DIST"
