#!/usr/bin/env bash
# The commands that the docs show a user are the ones that the fresh-machine
# trial runs: each stands, whole and to the letter, in its DEP-8 test, between
# the first "{ " and the last "; }" of the Test-Command (or is the whole
# Test-Command where there are no braces). The README's Quick start holds
# exactly two, each one indented line: run, then test. CONTRIBUTING's are
# found by what they hold.
# Each installs the packages that tools/needs gives for what it does, and so
# do the Depends of the DEP-8 tests a distribution keeps (DISTRIBUTION).
#   check_documented_commands.sh README CONTRIBUTING CONTROL DISTRIBUTION
set -euo pipefail
shopt -s inherit_errexit
readme=$1 contributing=$2 control=$3 distribution=$4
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
tools=$(dirname "$control")
# Whether WHAT names the packages of PARTS of tools/needs, and no other.
same_packages() { # WHAT NAMED PARTS...
    local what=$1 named=$2 wanted
    shift 2
    wanted=$("$tools/needs" "$@" | sort)
    if [ "$named" != "$wanted" ]; then
        printf '%s: names the packages\n  %s\nnot those of tools/needs %s:\n  %s\n' "$what" "$(paste -sd ' ' <<<"$named")" \
            "$*" "$(paste -sd ' ' <<<"$wanted")"
        status=1
    fi
}
# TEST | WHERE | THE COMMAND | THE PARTS OF tools/needs IT INSTALLS
rows=(
    "run|$readme's Quick start, command 1|${quick_start[0]}|cmake compiler"
    "test|$readme's Quick start, command 2|${quick_start[1]}|cmake compiler tests locales lint strace package"
    "cross|$contributing, the cross build|$cross|cmake locales lint cross"
    "installed-checks|$contributing, the installed programs|$installed|cmake compiler tests locales lint strace"
    "reprotest|$contributing, reprotest|$reprotest|cmake compiler package git reproducible"
)
for row in "${rows[@]}"; do
    IFS='|' read -r test where command parts <<<"$row"
    read -r -a parts <<<"$parts"
    # The packages of the DEP-8 test, whose command is the docs' (below); a
    # cross build's compiler, g++-TRIPLE, is the triple's own.
    named=$("$tools/test-command" --packages "$test" "$control" | { grep -vE '^g\+\+-[^ ]+-linux-' || true; })
    same_packages "$where" "$named" "${parts[@]}"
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
# The DEP-8 tests that a distribution keeps need what their commands need.
depends() { # TEST
    awk -v name="$1" 'BEGIN { RS = ""; FS = "\n" }
        $0 ~ ("test-name=" name "(\n|$)") { for (i = 1; i <= NF; i++) if ($i ~ /^Depends:/) { sub(/^Depends: */, "", $i); print $i } }' \
        "$distribution" | tr ',' '\n' | sed 's/^ *//; s/ *$//' | { grep -vx -e '' -e 'scalechart-greetline' -e '@' || true; } | sort
}
same_packages "$distribution, the test installed" "$(depends installed)" cmake compiler tests locales lint strace
same_packages "$distribution, the test plain" "$(depends plain)" cmake compiler tests locales
((status)) || echo "the ${#rows[@]} documented commands stand whole in their DEP-8 tests, and they and the DEP-8 tests' Depends name what tools/needs says"
exit $status
