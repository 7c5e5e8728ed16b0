#!/usr/bin/env bash
# Makes the .rpm from a build folder with CPack and checks it: rpmlint reports no error and no
# warning (with the settings of packaging/rpm/rpmlint.toml), it carries the files an install of
# the build puts in place, it installs into a scratch root (with its own rpm database, and without
# the libraries' packages, which this system has as .debs), where the editor starts, loads a
# unit's pedals.txt and paints its window, and it is removed from there without a trace.
#   check_rpm.sh <build folder> <cpack> <application id> <version>
set -uo pipefail
build=$1
cpack=$2
app_id=$3
version=$4
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*"; exit 1; }
for tool in rpmbuild rpm rpmlint; do
  command -v $tool >/dev/null || fail "$tool is not installed (scripts/deps.sh test installs it)"
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! "$cpack" --config "$build/CPackConfig.cmake" -G RPM -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  fail "CPack did not make the package"
fi
rpms=("$out"/*.rpm)
[ ${#rpms[@]} -eq 1 ] && [ -f "${rpms[0]}" ] || fail "CPack made ${#rpms[@]} packages: ${rpms[*]}"
package=${rpms[0]}
echo "== $(basename "$package")"

echo "== rpmlint"
# rpmlint keeps its cache in the home folder; the run has one of its own.
output=$(HOME=$out rpmlint -c "$here/../../packaging/rpm/rpmlint.toml" "$package" 2>&1)
status=$?
echo "$output"
if printf '%s\n' "$output" | grep -q -E ': (E|W): '; then
  fail "rpmlint reported errors or warnings"
fi
[ $status -eq 0 ] || fail "rpmlint exited with $status"

[ "$(rpm -qp --qf '%{NAME} %{VERSION}' "$package")" = "velmora-setwright $version" ] ||
  fail "the package is not velmora-setwright $version"

# The package's files (folders left out) are those of an install of the build.
DESTDIR="$out/installed" cmake --install "$build" --prefix /usr >/dev/null
(cd "$out/installed" && find . ! -type d | sed 's/^\.//' | sort) >"$out/installed.list"
rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$package" | grep -v '^d' | cut -d' ' -f2- |
  sort >"$out/package.list"
diff -u "$out/installed.list" "$out/package.list" ||
  fail "the package's files are not those of an install"

echo "== Installed into a scratch root"
root=$out/root
mkdir -p "$root"
# The database inside the root, where an rpm system keeps it (Debian's rpm keeps it in the home).
in_root() { rpm --root "$root" --dbpath /var/lib/rpm "$@"; }
in_root --initdb || fail "rpm cannot make a database in the scratch root"
in_root --nodeps -i "$package" || fail "rpm did not install the package"
in_root -ql velmora-setwright
program=$root/usr/bin/velmora-setwright
[ -x "$program" ] || fail "no program in the scratch root's /usr/bin"
for file in "/usr/share/applications/$app_id.desktop" "/usr/share/metainfo/$app_id.metainfo.xml" \
  "/usr/share/mime/packages/$app_id.xml" "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
  [ -f "$root$file" ] || fail "the package did not install $file"
done
[ "$("$program" --version)" = "velmora-setwright $version" ] ||
  fail "the installed program does not print version $version"
[ "$("$root/usr/bin/velmora-pedals" --version)" = "$version" ] ||
  fail "the installed velmora-pedals does not print version $version"
# On a unit's drive the editor opens its pedals.txt, paints its window and ends when told to,
# leaving the file as it was.
mkdir -p "$out/unit/active" "$out/runtime"
chmod 700 "$out/runtime"
printf '[lpedal]>[a]\r\n{mpedal}>{-ctrl}{c}{+ctrl}\r\n' >"$out/unit/active/pedals.txt"
before=$(sha256sum <"$out/unit/active/pedals.txt")
if ! HOME=$out XDG_RUNTIME_DIR=$out/runtime QT_QPA_PLATFORM=offscreen \
  VELMORA_BENCH_EXIT_AFTER_PAINT=1 timeout 60 "$program" "$out/unit/active/pedals.txt" \
  >"$out/run.log" 2>&1; then
  cat "$out/run.log"
  fail "the installed program did not start, paint its window and end"
fi
[ "$before" = "$(sha256sum <"$out/unit/active/pedals.txt")" ] || fail "starting it changed pedals.txt"
echo "The installed editor started, painted its window with the unit's pedals.txt and ended."

in_root -e velmora-setwright || fail "rpm did not remove the package"
left=$(cd "$root" && find . ! -type d ! -path './var/lib/rpm/*')
[ -z "$left" ] || fail "files left after the package was removed: $left"
echo "OK: the .rpm passes rpmlint, installs, runs and is removed"
