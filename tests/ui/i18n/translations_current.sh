#!/usr/bin/env bash
# The translation file of a language is what the translation tool makes of the program's current
# texts: no text of the program is missing from it (it would come in unfinished), none is left in
# it that the program no longer has, and none is unfinished.
# Usage: translations_current.sh LUPDATE SOURCE_DIR LANGUAGE
set -uo pipefail
lupdate=$1 source=$2 language=$3
ts=$source/src/ui/translations/velmora_$language.ts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/velmora_$language.ts"
(cd "$source" && "$lupdate" -silent -locations none -no-obsolete -I src src/ui src/support \
  -ts "$work/velmora_$language.ts") || exit 1
status=0
if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$work/velmora_$language.ts"; then
  echo "FAIL entries above are not translated, or no longer in the program"
  status=1
fi
if ! diff -u "$ts" "$work/velmora_$language.ts"; then
  echo "FAIL velmora_$language.ts is not current with the program's texts (run lupdate)"
  status=1
fi
[ $status -eq 0 ] && echo "PASS velmora_$language.ts is current and complete"
exit $status
