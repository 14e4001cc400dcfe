#!/usr/bin/env bash
# CI's steps and verdict (.ci/steps.sh), shown their faults: each row of the
# table below is a small run of steps and checks beside them, one of which
# goes wrong; the run must end failed and name what failed, and the good run
# must pass. Each runs in a script of its own, as .ci/run does.
#   check_ci_steps.sh SOURCE_DIR
set -euo pipefail
shopt -s inherit_errexit
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A run, written to $scratch/run: the lines of SCRIPT after what .ci/run sets up. A check beside the
# rest is a command, as .ci/run's are, not a function.
write_run() { # SCRIPT
    cat >"$scratch/run" <<EOF
set -euo pipefail
shopt -s inherit_errexit
cd "$source_dir"
ci_logs=$scratch/logs
unavailable=()
source .ci/steps.sh
trap end_all EXIT
ok() { echo fine; }
fails_midway() { false; echo 'went on after a failure'; }
$1
conclude
EOF
}
# NAME | THE RUN | passes, or the words its failure must say
rows=(
    "all well|run_step 'a step' ok; start_beside beside 'a check' true; finish beside|passes"
    "a step that fails midway|run_step 'the step' fails_midway; run_step 'another' ok|the step: FAILED (status 1)"
    "a step after a failing one still runs|run_step 'the step' false; run_step 'the next step' ok|the next step (at"
    "a check beside that fails|start_beside beside 'the check' bash -ec 'false; echo went on after a failure'; finish beside|the check: FAILED (status 1)"
    "a check beside killed|start_beside beside 'the check' sleep 100; kill -KILL \"\${beside[beside]}\"; finish beside|the check: FAILED (status 137)"
    "checks beside finished together|start_beside one 'the first' true; start_beside two 'the second' false; finish_all|the second: FAILED (status 1)"
    "a package the archive lacks|unavailable=(g++-nosuch-linux-gnu); run_step 'a step' ok|the packages g++-nosuch-linux-gnu"
)
status=0
for row in "${rows[@]}"; do
    IFS='|' read -r name script says <<<"$row"
    outcome=0
    write_run "$script"
    output=$(timeout 60 bash "$scratch/run" 2>&1) || outcome=$?
    if [ "$says" = passes ]; then
        if ((outcome != 0)) || [[ $output != *"== all checks passed"* ]]; then
            printf '%s: failed (status %d):\n%s\n' "$name" "$outcome" "$output"
            status=1
        fi
    elif ((outcome == 0)) || [[ $output != *"== FAILED"* ]]; then
        printf '%s: passed, but must fail saying "%s":\n%s\n' "$name" "$says" "$output"
        status=1
    elif [[ $output != *"$says"* ]] || [[ $output == *"went on after a failure"* ]]; then
        printf '%s: does not say "%s", or went on within a failed step:\n%s\n' "$name" "$says" "$output"
        status=1
    fi
done
((status)) || echo "CI's steps passed the good run and named the failure of each other of ${#rows[@]} rows"
exit $status
