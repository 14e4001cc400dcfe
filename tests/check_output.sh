#!/bin/sh
# Runs a program (with an emulator before it, for a program built for another
# machine) and checks that it writes exactly the expected bytes and exits 0.
#   check_output.sh EXPECTED_FILE [EMULATOR ARGUMENTS...] PROGRAM
set -eu
expected=$1
shift
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
"$@" >"$actual"
cmp "$actual" "$expected"
