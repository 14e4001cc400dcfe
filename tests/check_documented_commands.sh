#!/usr/bin/env bash
# The commands that the docs show a user are the ones that the fresh-machine
# trial runs: each stands, whole and to the letter, in its DEP-8 test, between
# the first "{ " and the last "; }" of the Test-Command (or is the whole
# Test-Command where there are no braces). The README's Quick start holds
# exactly two, each one indented line: run, then test. CONTRIBUTING's are
# found by what they hold.
#   check_documented_commands.sh README CONTRIBUTING CONTROL
set -euo pipefail
shopt -s inherit_errexit
readme=$1 contributing=$2 control=$3
status=0
mapfile -t quick_start < <(awk '/^## /{q = ($0 ~ /^## Quick start/); next} q && /^    [^ ]/ { sub(/^    /, ""); print }' \
    "$readme")
if [ ${#quick_start[@]} -ne 2 ]; then
    echo "$readme: the Quick start holds ${#quick_start[@]} indented commands, not 2"
    exit 1
fi
# The one indented line of FILE that holds WORDS.
shown() { # FILE WORDS
    local lines
    lines=$(sed -n 's/^    \([^ ].*\)/\1/p' "$1" | grep -F -e "$2" || true) # none: said below
    if [ -z "$lines" ] || [ "$(wc -l <<<"$lines")" -ne 1 ]; then
        echo "$1: not one indented command holds '$2', but $(grep -c . <<<"$lines" || true)" >&2
        return 1
    fi
    printf '%s\n' "$lines"
}
cross=$(shown "$contributing" 'cmake --workflow --preset cross')
installed=$(shown "$contributing" '-DPROGRAM_DIR=/usr/bin -DENABLE_CHECKS=ON')
reprotest=$(shown "$contributing" 'reprotest --variations=')
# TEST | WHERE | THE COMMAND
rows=(
    "run|$readme's Quick start, command 1|${quick_start[0]}"
    "test|$readme's Quick start, command 2|${quick_start[1]}"
    "cross|$contributing, the cross build|$cross"
    "installed-checks|$contributing, the installed programs|$installed"
    "reprotest|$contributing, reprotest|$reprotest"
)
for row in "${rows[@]}"; do
    IFS='|' read -r test where command <<<"$row"
    test_command=$("$(dirname "$control")/test-command" "$test" "$control")
    inner=$test_command
    if [[ $test_command == *"{ "*"; }"* ]]; then
        inner=${test_command#*"{ "}
        inner=${inner%"; }"*}
    fi
    if [ "$inner" != "$command" ]; then
        printf '%s: the test "%s" does not run %s to the letter:\n  docs:    %s\n  control: %s\n' \
            "$control" "$test" "$where" "$command" "$inner"
        status=1
    fi
done
((status)) || echo "the ${#rows[@]} documented commands stand whole in their DEP-8 tests"
exit $status
