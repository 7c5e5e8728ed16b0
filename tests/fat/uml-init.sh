#!/bin/sh
# The first and only process of the User-mode Linux that scripts/test-fat.sh boots, with the
# host's files as its root: loads the FAT, loop and device-mapper modules from the package's own
# tree, runs tests/fat/cases.sh with a memory file system for its drives, and writes its output
# and exit status to FAT_SCRATCH on the host before it powers the machine off. FAT_SCRATCH,
# FAT_BUILD and FAT_CASES come from the kernel's command line.
export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
export HOME=/root LANG=C.UTF-8

finish() {
  echo "$1" >"$FAT_SCRATCH/status"
  sync
  poweroff -f
  # Should poweroff not be there, the kernel's own request does it; init must not end first.
  echo o >/proc/sysrq-trigger
  sleep 60
}

exec >"$FAT_SCRATCH/log" 2>&1
mount -t proc proc /proc
mount -t sysfs sys /sys
# Everything the cases write lives in this machine's memory, not on the host.
work=$FAT_SCRATCH/work
mkdir -p "$work"
mount -t tmpfs -o size=256m work "$work" || finish 1
for module in vfat loop dm-mod nls_cp437 nls_iso8859-1 nls_ascii nls_utf8; do
  if ! modprobe -d "$FAT_SCRATCH/modules" "$module"; then
    echo "uml-init.sh: cannot load $module"
    finish 1
  fi
done
FAT_WORK=$work FAT_BUILD=$FAT_BUILD bash "$FAT_CASES"
status=$?
umount "$work"
finish "$status"
