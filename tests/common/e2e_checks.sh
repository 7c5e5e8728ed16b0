# Shared by the end-to-end scripts: cases that pass or fail, counted in $passes and $failures,
# and a summary that is the script's verdict. Source it.
passes=0
failures=0

pass() { # pass CASE
  echo "PASS $1"
  passes=$((passes + 1))
}

fail() { # fail CASE [WHY]
  echo "FAIL $1${2:+: $2}"
  failures=$((failures + 1))
}

# check CASE COMMAND...: passes when the command succeeds.
check() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

# expect_file CASE FILE EXPECTED_BYTES: the whole file, byte for byte (printf %b escapes).
expect_file() {
  if [ "$(od -An -c "$2" 2>&1)" == "$(printf '%b' "$3" | od -An -c)" ]; then
    pass "$1"
  else
    fail "$1" "expected $(printf '%b' "$3" | od -An -c | tr -s ' ')"
    echo "     got $(od -An -c "$2" 2>&1 | tr -s ' ')"
  fi
}

# expect CASE EXPECTED_BYTES: the unit's pedals.txt on the drive in $drive.
expect() { expect_file "$1" "$drive/active/pedals.txt" "$2"; }

# verdict NAME: the counts, and success exactly when no case failed.
verdict() {
  echo "$1: $passes passed, $failures failed"
  [ "$failures" -eq 0 ]
}
