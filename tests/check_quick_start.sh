#!/usr/bin/env bash
# The README's Quick start holds exactly two commands, each one indented
# line: the first must stand verbatim in the DEP-8 test "run", the second in
# the test "test", so that what a new user tries first is what the
# fresh-machine trial runs.
#   check_quick_start.sh README CONTROL
set -euo pipefail
shopt -s inherit_errexit
readme=$1 control=$2
mapfile -t commands < <(awk '/^## /{q = ($0 ~ /^## Quick start/); next} q && /^    [^ ]/ { sub(/^    /, ""); print }' \
    "$readme")
if [ ${#commands[@]} -ne 2 ]; then
    echo "$readme: the Quick start holds ${#commands[@]} indented commands, not 2"
    exit 1
fi
status=0
tests=(run test)
for i in 0 1; do
    test_command=$("$(dirname "$control")/test-command" "${tests[i]}" "$control")
    if [[ $test_command != *"${commands[i]}"* ]]; then
        printf '%s: the test "%s" does not run the Quick start'"'"'s command %d verbatim:\n  README:  %s\n  control: %s\n' \
            "$control" "${tests[i]}" "$((i + 1))" "${commands[i]}" "$test_command"
        status=1
    fi
done
exit $status
