#!/usr/bin/env bash
# Saves on real FAT12, FAT16 and FAT32 file systems, on Linux's own FAT driver: boots Debian's
# User-mode Linux (a Linux kernel that runs as a program, with the host's files as its root and
# nothing mounted on the host) and runs tests/fat/cases.sh in it as root, with the programs of
# BUILD_DIR (velmora-pedals, and fat_document_save and libfat_pull_hook.so of tests/fat).
# Needs the packages user-mode-linux, dosfstools, mtools, dmsetup and kmod.
# Usage: scripts/test-fat.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

if [ $# -ne 1 ]; then
  echo "usage: scripts/test-fat.sh BUILD_DIR" >&2
  exit 2
fi
build=$(realpath "$1")
for program in linux mkfs.fat fsck.fat mtype mattrib dmsetup losetup modprobe; do
  if ! command -v "$program" >/dev/null; then
    echo "test-fat.sh: $program is missing (packages user-mode-linux dosfstools mtools dmsetup kmod)" >&2
    exit 1
  fi
done
# The kernel's version is the one name in the package's module tree.
modules=(/usr/lib/uml/modules/*)
if [ ${#modules[@]} -ne 1 ] || [ ! -d "${modules[0]}" ]; then
  echo "test-fat.sh: expected one kernel's modules under /usr/lib/uml/modules" >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The kernel's command line carries the paths, split at spaces.
for path in "$build" "$repo" "$scratch"; do
  if [[ $path == *' '* ]]; then
    echo "test-fat.sh: $path has a space, which the machine's command line cannot carry" >&2
    exit 1
  fi
done
# modprobe -d wants DIR/lib/modules/VERSION.
mkdir -p "$scratch/modules/lib/modules" "$scratch/uml"
ln -s "${modules[0]}" "$scratch/modules/lib/modules/$(basename "${modules[0]}")"

# A hang inside cannot hold the run: the whole machine is ended after the limit.
started=$SECONDS
rc=0
(cd "$scratch" && timeout -k 10 300 linux mem=512M rootfstype=hostfs rootflags=/ rw \
  init="$repo/tests/fat/uml-init.sh" con=null con0=null,fd:1 uml_dir="$scratch/uml" \
  FAT_SCRATCH="$scratch" FAT_BUILD="$build" FAT_CASES="$repo/tests/fat/cases.sh" \
  </dev/null >"$scratch/console" 2>&1) || rc=$?

if [ -f "$scratch/log" ]; then
  cat "$scratch/log"
fi
if [ ! -f "$scratch/status" ]; then
  echo "test-fat.sh: the machine ended (exit $rc after $((SECONDS - started)) s) before the cases did; its console's end:"
  tail -n 30 "$scratch/console"
  exit 1
fi
status=$(cat "$scratch/status")
echo "test-fat.sh: the machine ran $((SECONDS - started)) s"
exit "$status"
