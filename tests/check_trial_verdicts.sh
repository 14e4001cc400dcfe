#!/usr/bin/env bash
# The fresh-machine trial's verdicts, shown their faults: each row of the
# table below is a job's folder as the trial leaves it (the command's exit
# status, the tree and the .deb it was given, autopkgtest's output or
# piuparts' log), made here by hand; `tools/fresh-machine-trial --verdict`
# must pass the good ones and fail each other naming its fault.
#   check_trial_verdicts.sh SOURCE_DIR
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source=tests/verdict_table.sh
source "$(dirname "$0")/verdict_table.sh"
source_dir=$1

# A .deb of the package, version 1.0.0, and the trees a job is given.
mkdir -p "$scratch/package/DEBIAN" "$scratch/clone/.git" "$scratch/tarball"
printf 'Package: scalechart-greetline\nVersion: 1.0.0\nArchitecture: all\nMaintainer: m <m@example.org>\nDescription: d\n' \
    >"$scratch/package/DEBIAN/control"
# dpkg-deb wants the package's folders 0755, whatever the umask made them.
chmod -R u=rwX,go=rX "$scratch/package"
dpkg-deb --build "$scratch/package" "$scratch/release.deb" >/dev/null
echo 1766400000 >"$scratch/tarball/.source-date-epoch"

# A job's folder NAME: the command's exit status, its tree, and autopkgtest's
# summary (lines joined by ';'), its test's standard output and the
# packages installed for the test installed, or piuparts' log.
job() { # NAME EXIT TREE SUMMARY STDOUT PACKAGES LOG
    local dir=$scratch/$1
    mkdir -p "$dir/out"
    [ "$2" = none ] || echo "$2" >"$dir/exit"
    echo "$scratch/$3" >"$dir/tree"
    echo "$scratch/release.deb" >"$dir/deb"
    [ -z "$4" ] || tr ';' '\n' <<<"$4" >"$dir/out/summary"
    printf '%s\n' "$5" >"$dir/out/test-stdout"
    [ -z "$6" ] || printf '%s\n' "$6" >"$dir/out/installed-packages"
    printf '%s\n' "$7" >"$dir/log"
}
ran='100% tests passed, 0 tests failed out of 75'
installed=$'libc6\t2.36-9\nscalechart-greetline\t1.0.0'
job test-good 0 clone 'test                 PASS' "$ran" '' ''
job test-failed-summary 0 clone 'test                 FAIL non-zero exit status 1' "$ran" '' ''
job two-tests 0 clone 'test                 PASS;run                  PASS' "$ran" '' ''
job exit-1 1 clone 'test                 PASS' "$ran" '' ''
job never-ran none clone '' '' '' ''
job tarball-good 0 tarball 'test                 PASS' "$ran" '' ''
job tarball-with-git 0 clone 'test                 PASS' "$ran" '' ''
job installed-good 0 tarball 'installed            PASS' "$ran" "$installed" ''
job installed-none 0 tarball 'installed            PASS' "$ran" $'libc6\t2.36-9' ''
job installed-other 0 tarball 'installed            PASS' "$ran" $'scalechart-greetline\t0.9.0' ''
job piuparts-good 0 clone '' '' '' $'0m1.0s INFO: PASS: Installation and purging test.\n0m9.0s INFO: PASS: All tests.'
job piuparts-quiet 0 clone '' '' '' '0m9.0s INFO: piuparts ended'
job piuparts-failing 0 clone '' '' '' $'0m3.0s ERROR: FAIL: Package purging left files on system\n0m9.0s INFO: PASS: All tests.'

# JOB | FOLDER | passes or fails | WHAT ITS LINE MUST SAY
rows=(
    "bookworm:test|test-good|passes|passed in a clone of the commit: 75 tests passed"
    "bookworm:test|test-failed-summary|fails|autopkgtest's summary does not say that the one test test passed"
    "bookworm:test|two-tests|fails|autopkgtest's summary does not say that the one test test passed"
    "bookworm:test|exit-1|fails|autopkgtest exited with status 1"
    "bookworm:test|never-ran|fails|autopkgtest exited with status none"
    "bookworm:tarball|tarball-good|passes|passed in the unpacked tarball tarball"
    "bookworm:tarball|tarball-with-git|fails|is no unpacked source tarball"
    "trixie:installed|installed-good|passes|release.deb installed: 75 tests passed"
    "trixie:installed|installed-none|fails|had scalechart-greetline 'none' installed, not release.deb's '1.0.0'"
    "trixie:installed|installed-other|fails|had scalechart-greetline '0.9.0' installed"
    "trixie:piuparts|piuparts-good|passes|passed: piuparts installed and purged release.deb"
    "trixie:piuparts|piuparts-quiet|fails|does not say 'PASS: All tests.' alone"
    "trixie:piuparts|piuparts-failing|fails|does not say 'PASS: All tests.' alone"
)
for row in "${rows[@]}"; do
    IFS='|' read -r job folder verdict says <<<"$row"
    judge_run "$job in $folder" "$verdict" "$says" "$source_dir/tools/fresh-machine-trial" --verdict "$job" "$scratch/$folder"
done
table_verdict "the trial's verdicts passed the good jobs and named the fault of each other of ${#rows[@]} rows"
