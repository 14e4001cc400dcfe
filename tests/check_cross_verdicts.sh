#!/usr/bin/env bash
# tools/cross-matrix's verdict, shown its faults: each row of the table below
# is a triple's log and exit status as the matrix leaves them, made here by
# hand; `tools/cross-matrix --verdict` must pass the good ones and fail each
# other naming its fault.
#   check_cross_verdicts.sh SOURCE_DIR
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source=tests/verdict_table.sh
source "$(dirname "$0")/verdict_table.sh"
source_dir=$1

t=s390x-linux-gnu
ran='100% tests passed, 0 tests failed out of 52'
judged() { # the lines of check-programs on both programs, with one promise's line replaced by ARGUMENT
    local program
    for program in scalechart/scalechart greetline/greetline; do
        printf 'build/cross-%s/%s\n  position-independent\n%s\n' "$t" "$program" "${1:-  no executable stack}"
    done
}
printf '%s\n' "$ran" "$(judged)" >"$scratch/good"
printf '%s\n' "$ran" "$(judged)" "$ran" >"$scratch/good-first"
printf '%s\n' "$(judged)" >"$scratch/no-tests"
printf '%s\n' '100% tests passed, 0 tests failed out of 0' "$(judged)" >"$scratch/zero-tests"
printf '%s\n' "$ran" "$(judged '  NOT no executable stack')" >"$scratch/promise-broken"
printf '%s\n' "$ran" "$(judged | sed '/greetline/,$d')" >"$scratch/one-program"

# LOG | EXIT | FIRST | passes or fails | WHAT ITS LINE MUST SAY
rows=(
    "good|0|no|passes|$t: passed, warnings as errors; 52 tests with the cross preset; every promise kept"
    "good-first|0|yes|passes|52 with an ordinary toolchain file"
    "good|1|no|fails|$t: FAILED (status 1)"
    "good|0|yes|fails|shows 52 passing ctest runs, not one for each way"
    "no-tests|0|no|fails|shows no passing ctest runs"
    "zero-tests|0|no|fails|shows no passing ctest runs"
    "promise-broken|0|no|fails|check-programs says NOT no executable stack"
    "one-program|0|no|fails|check-programs did not judge build/cross-$t/greetline/greetline"
)
for row in "${rows[@]}"; do
    IFS='|' read -r log exit first verdict says <<<"$row"
    judge_run "$log, exit $exit" "$verdict" "$says" "$source_dir/tools/cross-matrix" --verdict "$t" "$scratch/$log" "$exit" "$first"
done
table_verdict "cross-matrix's verdict passed the good logs and named the fault of each other of ${#rows[@]} rows"
