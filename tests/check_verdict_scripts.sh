#!/usr/bin/env bash
# The DEP-8 tests' verdict scripts, each shown what it must reject: every row
# of the table below feeds one checker a bad input, and the checker must fail
# and name the fault; the good inputs must pass.
#   check_verdict_scripts.sh SOURCE_DIR
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source=tests/verdict_table.sh
source "$(dirname "$0")/verdict_table.sh"
source_dir=$1

# Control files: the run and test commands, the test naming a package that
# no machine has, or one that every machine has (bash).
control() { # FILE TEST-PACKAGE [EXTRA STANZA]
    {
        printf 'Test-Command: sudo apt-get install -y cmake && build/run\nFeatures: test-name=run\n\n'
        printf 'Test-Command: sudo apt-get install -y cmake %s && ctest\nFeatures: test-name=test\n' "$2"
        [ -z "${3:-}" ] || printf '\n%s\n' "$3"
    } >"$scratch/$1"
}
control good scalechart-greetline-no-such-package
control installs-bash bash
control twice scalechart-greetline-no-such-package $'Test-Command: true\nFeatures: test-name=test'
printf 'Test-Command: sudo apt-get install -y cmake && build/run\nFeatures: test-name=run\n' >"$scratch/no-test"
printf 'Test-Command: build/run\nFeatures: test-name=run\n\nTest-Command: ctest\nFeatures: test-name=test\n' \
    >"$scratch/no-apt"
cat "$source_dir/tests/fixtures/scalechart.out" "$source_dir/tests/fixtures/greetline.out" >"$scratch/bytes"
{ echo 'Reading package lists...'; cat "$scratch/bytes"; } >"$scratch/run-output"
{ cat "$scratch/bytes"; echo; } >"$scratch/run-output-and-newline"
head -c 100 "$scratch/bytes" >"$scratch/run-output-cut"
: >"$scratch/empty"

# A ctest log as ctest 3.25 writes it, and the same log spoilt.
cat >"$scratch/ctest" <<'LOG'
Test project /tmp/build
    Start 1: Fixtures.TableHasItsDescribedShape
1/2 Test #1: Fixtures.TableHasItsDescribedShape ....   Passed    0.01 sec
    Start 2: Ignores.WhatSurroundsIt/scalechart_NoArguments
2/2 Test #2: Ignores.WhatSurroundsIt/scalechart_NoArguments ....   Passed    0.02 sec

100% tests passed, 0 tests failed out of 2

Total Test time (real) =   0.05 sec
LOG
head -n 5 "$scratch/ctest" >"$scratch/ctest-cut-in-the-run"
head -n 7 "$scratch/ctest" >"$scratch/ctest-cut-after-the-summary"
sed '/^2\/2/d' "$scratch/ctest" >"$scratch/ctest-one-passed-line-lost"
sed 's/out of 2$/out of 0/' "$scratch/ctest" >"$scratch/ctest-no-test"
sed 's/^2\/2 \(.*\)Passed/2\/2 \1***Not Run/' "$scratch/ctest" |
    sed 's/^100% tests passed.*/100% tests passed, 0 tests failed out of 2/' >"$scratch/ctest-not-run"
{ echo '    Start 3: Lint'; echo '3/3 Test #3: Lint ...***Skipped   0.00 sec'; cat "$scratch/ctest"; } \
    >"$scratch/ctest-skipped"
cat "$scratch/ctest" "$scratch/ctest" >"$scratch/ctest-two-runs"
{ cat "$scratch/ctest"; sed -e 's/^2\/2 \(.*\)  Passed/2\/2 \1***Failed/' \
    -e 's/^100% tests passed, 0 tests failed out of 2/50% tests passed, 1 tests failed out of 2/' "$scratch/ctest"; } \
    >"$scratch/ctest-one-run-failed"
{ cat "$scratch/ctest"; head -n 3 "$scratch/ctest"; sed -n '6,$p' "$scratch/ctest"; } >"$scratch/ctest-second-run-cut"

# NAME | CHECKER [CONTROL FILE] | INPUT | passes or fails | WHAT ITS FAILURE MUST SAY
rows=(
    "run: the bytes at the end|check-run good|run-output|passes|"
    "run: no output|check-run good|empty|fails|does not end in scalechart's and greetline's exact bytes"
    "run: a line break after the bytes|check-run good|run-output-and-newline|fails|does not end in scalechart's"
    "run: output cut short|check-run good|run-output-cut|fails|does not end in scalechart's"
    "run: a package only the tests need installed|check-run installs-bash|run-output|fails|installed bash, which only the tests need"
    "run: no test named test|check-run no-test|run-output|fails|has no test named test"
    "run: two tests named test|check-run twice|run-output|fails|more than one test named test"
    "run: commands that install nothing|check-run no-apt|run-output|fails|installs no package with apt-get"
    "ctest: every test passed|check-ctest|ctest|passes|"
    "ctest: an empty log|check-ctest|empty|fails|the log is empty"
    "ctest: a log cut during the run|check-ctest|ctest-cut-in-the-run|fails|did not report every test passed"
    "ctest: a log cut after the summary|check-ctest|ctest-cut-after-the-summary|fails|cut after ctest's last summary"
    "ctest: a passed test missing from the log|check-ctest|ctest-one-passed-line-lost|fails|summaries count 2 tests, but the log shows 1 passed"
    "ctest: no test ran|check-ctest|ctest-no-test|fails|a ctest run ran no test"
    "ctest: a test not run|check-ctest|ctest-not-run|fails|left tests out"
    "ctest: a test skipped|check-ctest|ctest-skipped|fails|left tests out"
    "ctest: two runs in one log|check-ctest|ctest-two-runs|passes|"
    "ctest: two runs, one failed|check-ctest|ctest-one-run-failed|fails|did not report every test passed"
    "ctest: two runs, the second cut|check-ctest|ctest-second-run-cut|fails|summaries count 4 tests, but the log shows 3 passed"
)
for row in "${rows[@]}"; do
    IFS='|' read -r name checker input verdict says <<<"$row"
    read -r checker control <<<"$checker"
    command=("$source_dir/tools/$checker")
    [ "$checker" != check-ctest ] || command=("$source_dir/debian/tests/check-ctest")
    [ -z "$control" ] || command+=("$scratch/$control")
    judge_run "$name" "$verdict" "$says" "${command[@]}" <"$scratch/$input"
done
table_verdict "each verdict script passed its good inputs and rejected, naming it, each of ${#rows[@]} rows' fault"
