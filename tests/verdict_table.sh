# The verdict on a table of bad inputs for a checker, sourced by the lint
# tests that show each checker its faults: each row's run must pass or fail
# as the row says, and say what the row says it must.
# shellcheck shell=bash

# A scratch folder for the table's inputs, removed at exit.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
table_faults=0
# judge NAME EXPECTED WORDS STATUS OUTPUT: EXPECTED is "passes" or "fails";
# WORDS must stand in OUTPUT, the run's words (none: anything will do).
judge() {
    local name=$1 expected=$2 words=$3 outcome=$4 output=$5
    if [ "$expected" = passes ] && ((outcome != 0)); then
        printf '%s: failed (status %d), but must pass:\n%s\n' "$name" "$outcome" "$output"
    elif [ "$expected" = fails ] && ((outcome == 0)); then
        printf '%s: passed, but must fail saying "%s":\n%s\n' "$name" "$words" "$output"
    elif [[ $output != *"$words"* ]]; then
        printf '%s: %s without saying "%s":\n%s\n' "$name" "${expected%s}ed" "$words" "$output"
    else
        return 0
    fi
    table_faults=$((table_faults + 1))
}
# judge_run NAME EXPECTED WORDS COMMAND...: runs COMMAND, on the caller's
# standard input, and judges what it did as judge does.
judge_run() {
    local name=$1 expected=$2 words=$3 outcome=0 output
    shift 3
    output=$("$@" 2>&1) || outcome=$?
    judge "$name" "$expected" "$words" "$outcome" "$output"
}
# The table's verdict: SUMMARY when every row went as it must, else status 1.
table_verdict() { # SUMMARY
    if ((table_faults)); then
        echo "$table_faults rows did not go as they must"
        exit 1
    fi
    echo "$1"
}
