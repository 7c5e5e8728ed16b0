#!/bin/bash
# The cases of scripts/test-fat.sh, run as root inside User-mode Linux (tests/fat/uml-init.sh)
# on Linux's own FAT driver: each makes a FAT12, FAT16 or FAT32 drive image, puts the unit's
# active/pedals.txt on it with mtools (as the unit's own writer would), loop-mounts it through a
# device-mapper device (so that the drive can be pulled), saves with velmora-pedals set or apply
# or the document's save that the window uses, and checks the file through the mount and, right
# after the save returned, what the drive itself holds: the image read with mtools and checked
# with fsck.fat. Needs FAT_BUILD (the build folder) and FAT_WORK (an empty folder in memory).
set -u

build=$FAT_BUILD
work=$FAT_WORK
tool=$build/tools/velmora-pedals/velmora-pedals
# A build that adds tests/fat as a folder of its own has them there; one that takes its
# CMakeLists.txt into the top folder has them at the top.
docsave=$build/tests/fat/fat_document_save
[ -x "$docsave" ] || docsave=$build/fat_document_save
hook=$build/tests/fat/libfat_pull_hook.so
[ -f "$hook" ] || hook=$build/libfat_pull_hook.so
for needed in "$tool" "$docsave" "$hook"; do
  if [ ! -e "$needed" ]; then
    echo "cases.sh: $needed is not built"
    exit 1
  fi
done

export MTOOLS_SKIP_CHECK=1
# No udev here: libdevmapper makes the device nodes itself.
export DM_DISABLE_UDEV=1

img=$work/drive.img
snap=$work/drive-as-saved.img
mnt=$work/mnt
data=$work/data
mkdir -p "$mnt" "$data"
file=$mnt/active/pedals.txt

# How a desktop (udisks2) mounts a user's FAT drive; root's defaults are the other way.
desktop=uid=1000,gid=1000,fmask=0133,dmask=0022,utf8,flush,errors=remount-ro

old=$'[lpedal]>[a]\r\n# a note that stays as it is\r\n{mpedal}>{b}\r\n[rpedal]>[c]\r\n[jack1]>[f1]\r\n'
# What each way of saving makes of it; the note and the lines it does not change stay.
set_new=$'[lpedal]>[F5]\r\n# a note that stays as it is\r\n{mpedal}>{b}\r\n[rpedal]>[c]\r\n[jack1]>[f1]\r\n'
# Page turning names the left and right pedals only: the others keep their actions.
apply_new=$'[lpedal]>[pup]\r\n# a note that stays as it is\r\n{mpedal}>{b}\r\n[rpedal]>[pdown]\r\n[jack1]>[f1]\r\n'
window_new=$'[lpedal]>[F5]\r\n# a note that stays as it is\r\n{mpedal}>{b}\r\n[rpedal]>[c]\r\n{jack1}>{-ctrl}{c}{+ctrl}\r\n'

old_file=$work/old.txt
printf '%s' "$old" >"$old_file"

room_note="a save writes the new file beside the old one before it replaces it, so the drive needs room for both"
unconfirmed_note="the save is not confirmed: the drive may or may not hold the new file"

passed=0
failed=0
problems=()
problem() { problems+=("$*"); }

begin_case() {
  case_name=$1
  problems=()
  case_started=$EPOCHREALTIME
}
end_case() {
  local took=$(((${EPOCHREALTIME/./} - ${case_started/./}) / 100000))
  took="$((took / 10)).$((took % 10))"
  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok    $case_name ($took s)"
    passed=$((passed + 1))
  else
    echo "FAIL  $case_name ($took s)"
    printf '        %s\n' "${problems[@]}"
    failed=$((failed + 1))
  fi
}

# Process starts are slow in User-mode Linux (tens of milliseconds each), so what the shell can
# do itself it does: reading files, matching lines.

# Sets the variable $1 to the bytes of file $2 (which hold no NUL).
read_bytes() {
  IFS= read -r -d '' "$1" <"$2"
}

# The drive: an image of FAT type $1 with the old file (and the attributes $2 given to it, for
# mattrib), on a loop device under the device-mapper device "drive", mounted with options $3.
insert_drive() {
  local fat=$1 attributes=$2 options=$3 kib mounted=""
  # Small clusters keep the images small; FAT32 needs 65525 of them at least.
  case $fat in
  12) kib=2048 ;;
  16) kib=4096 ;;
  32) kib=34816 ;;
  esac
  sectors=$((kib * 2))
  rm -rf "$img" "$snap" "$data" && mkdir "$data" || return 1
  mkfs.fat -C -F "$fat" -s 1 -n PEDALS "$img" "$kib" >/dev/null || return 1
  mmd -i "$img" ::/active && mcopy -i "$img" "$old_file" ::/active/pedals.txt || return 1
  if [ -n "$attributes" ]; then
    mattrib -i "$img" $attributes ::/active/pedals.txt || return 1
  fi
  loop=$(losetup -f --show "$img") || return 1
  dmsetup create drive --table "0 $sectors linear $loop 0" || return 1
  mount -t vfat ${options:+-o "$options"} /dev/mapper/drive "$mnt" || return 1
  # Nothing of a case may reach the folder under the mount point.
  local device point rest
  while read -r device point rest; do
    [ "$point" = "$mnt" ] && mounted=yes
  done </proc/mounts
  [ -n "$mounted" ]
}

eject_drive() {
  umount "$mnt" 2>/dev/null || umount -l "$mnt"
  dmsetup remove drive
  losetup -d "$loop"
}

# The drive goes away: every read and write of it fails from now on.
pull_command() {
  echo "dmsetup suspend --nolockfs drive && dmsetup load drive --table '0 $sectors error' && dmsetup resume drive"
}

# Runs saver $1 (set, apply or window) on the file; its exit status, output and error output
# go to status, out and err.
save() {
  local saver=$1
  shift
  (
    export XDG_DATA_HOME="$data" "$@"
    case $saver in
    set) exec "$tool" set "$file" lpedal '[f5]' ;;
    apply) exec "$tool" apply 'Page turning' "$file" ;;
    window) exec "$docsave" "$file" "$data/versions" ;;
    esac
  ) >"$work/out" 2>"$work/err"
  status=$?
  read_bytes out "$work/out"
  read_bytes err "$work/err"
}

# The reason of a failed save: the rest of the line after "Error saving file: FILE, ".
reason_of_failure() {
  local line head="Error saving file: $file, "
  while IFS= read -r line; do
    if [[ $line == *"$head"* ]]; then
      printf '%s' "${line#*"$head"}"
      return
    fi
  done <<<"$out$err"
}

# fsck.fat -n of image $1 finds nothing; with $2 = mounted, what a mounted (or pulled) FAT file
# system shows of itself is let through: the dirty bit set at mount (and its difference from the
# FAT32 boot sector's backup) and the free-cluster count, which Linux writes at unmount.
fsck_clean() {
  local image=$1 state=$2 rc line residue=""
  fsck.fat -n "$image" >"$work/fsck" 2>&1
  rc=$?
  while IFS= read -r line; do
    if [[ -z $line || $line =~ ^fsck\.fat\ [0-9.]+\ \( ||
      $line =~ :\ [0-9]+\ files,\ [0-9]+/[0-9]+\ clusters$ ]]; then
      continue
    fi
    if [ "$state" = mounted ]; then
      case $line in
      'Dirty bit is set. Fs was not properly unmounted and some data may be corrupt.' | \
        ' Automatically removing dirty bit.' | \
        'There are differences between boot sector and its backup.' | \
        'This is mostly harmless. Differences: (offset:original/backup)' | '  65:01/00' | \
        '  Not automatically fixing this.' | 'Free cluster summary wrong ('*' vs. really '*')' | \
        '  Auto-correcting.' | 'Leaving filesystem unchanged.')
        continue
        ;;
      esac
    fi
    residue+="$line|"
  done <"$work/fsck"
  if [ "$state" != mounted ] && [ "$rc" -ne 0 ]; then
    problem "fsck.fat -n exits $rc on the drive after it was ejected"
  fi
  if [ -n "$residue" ]; then
    problem "fsck.fat -n on the drive ($state) finds: $residue"
  fi
}

# Shows the bytes of a file in a problem's line.
shown() {
  od -c "$1" | head -n 3 | tr '\n' '|'
}

# What another FAT reader (mtools) finds on image $1: the file's bytes are $2 and no temporary
# file is beside it.
drive_holds() {
  local image=$1 bytes=$2 when=$3 got complaint listing
  local read_ok=yes
  mtype -i "$image" ::/active/pedals.txt >"$work/read" 2>"$work/read-err" || read_ok=""
  read_bytes got "$work/read"
  read_bytes complaint "$work/read-err"
  if [ -z "$read_ok" ]; then
    problem "mtools cannot read the file $when: ${complaint//$'\n'/|}"
  elif [ "$got" != "$bytes" ]; then
    problem "mtools reads other bytes $when: $(shown "$work/read")"
  elif [ -n "$complaint" ]; then
    problem "mtools complains $when: ${complaint//$'\n'/|}"
  fi
  mdir -b -a -i "$image" ::/active >"$work/listing" 2>&1
  read_bytes listing "$work/listing"
  if [[ ${listing,,} == *setwright* ]]; then
    problem "the drive holds a temporary file $when: ${listing//$'\n'/ }"
  fi
}

# The file read through the mount holds $1, and no temporary file is beside it.
mount_holds() {
  local bytes=$1 got entry left=""
  read_bytes got "$file"
  if [ "$got" != "$bytes" ]; then
    problem "the file holds other bytes: $(shown "$file")"
  fi
  for entry in "$mnt/active"/* "$mnt/active"/.*; do
    case ${entry##*/} in
    pedals.txt | . | .. | '*' | '.*') ;;
    *) left+=" ${entry##*/}" ;;
    esac
  done
  if [ -n "$left" ]; then
    problem "left beside the file:$left"
  fi
}

# The drive as it was the moment the save returned.
snapshot() {
  cp --sparse=always "$img" "$snap"
}

expect_saved() {
  local saver=$1
  if [ "$status" -ne 0 ] || [ -n "$err" ]; then
    problem "the save failed (exit $status): $out $err"
  fi
}

expect_failed() {
  local note=$1 reason
  if [ "$status" -eq 0 ]; then
    problem "the save reported success (exit 0): $out"
    return
  fi
  reason=$(reason_of_failure)
  if [ -z "$reason" ]; then
    problem "the failure does not name the file (exit $status): $out $err"
  elif [ -n "$note" ] && [[ "$reason" != *"$note"* ]]; then
    problem "the reason '$reason' does not say: $note"
  fi
}

# The file on image $1 has the attributes $2 (as mattrib sets them: +h +s).
attributes_kept() {
  local image=$1 attributes=$2 when=$3 shown attribute
  [ -n "$attributes" ] || return 0
  mattrib -i "$image" ::/active/pedals.txt >"$work/attributes" 2>&1
  read_bytes shown "$work/attributes"
  shown=${shown%%::*}
  for attribute in ${attributes//+/}; do
    if [[ $shown != *"${attribute^^}"* ]]; then
      problem "the file lost the attribute $attribute $when: mattrib shows '$shown'"
    fi
  done
}

# A save that works, by saver $1 on FAT type $2 mounted with options $3, the old file having the
# attributes $4 (mattrib's +h +s) which the new one keeps.
case_save() {
  local saver=$1 fat=$2 options=$3 attributes=$4 name
  name="$saver on FAT$fat, ${5:-desktop mount}${attributes:+, file $attributes}"
  begin_case "$name"
  if ! insert_drive "$fat" "$attributes" "$options"; then
    problem "the drive could not be set up"
    end_case
    return
  fi
  save "$saver"
  snapshot
  local new="${saver}_new"
  local bytes=${!new}
  expect_saved "$saver"
  mount_holds "$bytes"
  drive_holds "$snap" "$bytes" "right after the save"
  fsck_clean "$snap" mounted
  attributes_kept "$snap" "$attributes" "right after the save"
  eject_drive
  drive_holds "$img" "$bytes" "after it was ejected"
  fsck_clean "$img" ejected
  attributes_kept "$img" "$attributes" "after it was ejected"
  end_case
}

# A save that cannot be done: the old file stays, whole, on the drive too.
check_old_file_kept() {
  snapshot
  mount_holds "$old"
  drive_holds "$snap" "$old" "right after the save"
  fsck_clean "$snap" mounted
  eject_drive
  drive_holds "$img" "$old" "after it was ejected"
  fsck_clean "$img" ejected
}

case_full_drive() {
  local saver=$1 fat=$2
  begin_case "$saver on a full FAT$fat drive (room for the new file, not for two)"
  if ! insert_drive "$fat" "" "$desktop"; then
    problem "the drive could not be set up"
    end_case
    return
  fi
  # Filled in blocks, then to the last cluster, which a write of a whole page may not take.
  dd if=/dev/zero of="$mnt/filler" bs=64k status=none 2>/dev/null
  dd if=/dev/zero of="$mnt/filler" bs=512 oflag=append conv=notrunc status=none 2>/dev/null
  sync
  save "$saver"
  rm -f "$mnt/filler"
  sync
  expect_failed "No space left on device; $room_note"
  check_old_file_kept
  end_case
}

case_read_only() {
  local saver=$1 fat=$2
  begin_case "$saver on FAT$fat remounted read-only"
  if ! insert_drive "$fat" "" "$desktop"; then
    problem "the drive could not be set up"
    end_case
    return
  fi
  mount -o remount,ro "$mnt"
  save "$saver"
  expect_failed "Read-only file system"
  check_old_file_kept
  end_case
}

# The drive is pulled at point $3 of the save (see pull_hook.cpp): the save must not report
# success. Pulled before the rename, the drive holds the old file whole (and may hold the
# temporary file, which could not be removed from it). Pulled right after the rename, what it
# holds is what the FAT driver had written of the rename by then, and is not checked.
case_pulled() {
  local saver=$1 fat=$2 at=$3 note=$4
  begin_case "$saver on FAT$fat, the drive pulled at the save's $at"
  if ! insert_drive "$fat" "" "$desktop"; then
    problem "the drive could not be set up"
    end_case
    return
  fi
  save "$saver" LD_PRELOAD="$hook" VELMORA_PULL_AT="$at" VELMORA_PULL_UNDER="$mnt/" \
    VELMORA_PULL_RUN="$(pull_command)"
  expect_failed "$note"
  eject_drive 2>/dev/null
  if [ "$at" != renamed ]; then
    local got=""
    mtype -i "$img" ::/active/pedals.txt >"$work/read" 2>&1 && read_bytes got "$work/read"
    if [ "$got" != "$old" ]; then
      problem "the drive does not hold the old file: $(shown "$work/read")"
    fi
    fsck_clean "$img" mounted
  fi
  end_case
}

for fat in 12 16 32; do
  for saver in set apply window; do
    case_save "$saver" "$fat" "$desktop" ""
  done
done
for fat in 12 16 32; do
  case_save set "$fat" "" "" "root's default mount"
done
for fat in 12 16 32; do
  case_save set "$fat" "$desktop" "+h +s"
done
case_save window 32 "$desktop" "+h +s"
case_save apply 16 "" "+h" "root's default mount"

for saver in set window; do
  case_full_drive "$saver" 16
  case_read_only "$saver" 32
done
case_full_drive apply 12

for fat in 12 16 32; do
  case_pulled set "$fat" flush "Input/output error"
  case_pulled set "$fat" rename "$unconfirmed_note"
  case_pulled set "$fat" renamed "$unconfirmed_note"
done
case_pulled window 16 rename "$unconfirmed_note"
case_pulled apply 32 renamed "$unconfirmed_note"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
