# The steps of continuous integration, sourced by .ci/run (and by the lint
# test that shows them their faults): steps run one after the other, checks
# run beside them, and the verdict at the end. The caller sets ci_logs, the
# folder of the checks' logs, and unavailable, the packages it could not
# install, and traps EXIT with end_all.
# shellcheck shell=bash
start=$SECONDS
step() { printf '\n== %s (at %d s)\n' "$*" "$((SECONDS - start))"; }
# What failed, by title; CI goes on past a failing check, and fails at the end.
failures=()

# Checks that run beside the others: NAME, TITLE, then the command. Their
# output is kept in $ci_logs/NAME.log until `finish NAME` shows it, and
# counts among the failures when the check failed.
# shellcheck disable=SC2154 # the caller sets ci_logs
mkdir -p "$ci_logs"
declare -A beside=() title=()
# Each check beside the rest runs in a session of its own, whose ID is its
# process ID: a process it starts stays in that session even where the one
# between them has died and left it to init.
sessions=()
# The checks beside the rest, by name, in the order they were started.
started=()
# Every process that this script started, and theirs, and every process of
# those sessions; but the one that asks and its own.
descendants() {
    # Read here, not in the pipeline, each of whose commands has a process
    # of its own.
    local self=$BASHPID
    ps -e -o pid=,ppid=,sid= | awk -v top=$$ -v self="$self" -v sessions="${sessions[*]}" '
        BEGIN { split(sessions, list, " "); for (i in list) session[list[i]] = 1 }
        { parent[$1] = $2; sid[$1] = $3 }
        END {
            for (p in parent) {
                if (p == self || parent[p] == self) continue
                if (sid[p] in session) { print p; continue }
                for (q = p; q != self && q in parent && q > 1; q = parent[q])
                    if (parent[q] == top) { print p; break }
            }
        }'
}
# Whatever ends this script ends all that it started, the checks beside the
# rest and every process theirs started (a trial's roots, a cross build's
# emulators), so that nothing runs on and no lock stays held: first asked
# to end, then, after a minute, killed.
# shellcheck disable=SC2317,SC2329 # called by the EXIT trap, which shellcheck does not count as a call
end_all() {
    local left waited=0
    mapfile -t left < <(descendants)
    ((${#left[@]})) || return 0
    kill -TERM "${left[@]}" 2>/dev/null || true
    while ((${#left[@]})) && ((waited < 60)); do
        sleep 1
        waited=$((waited + 1))
        mapfile -t left < <(descendants)
    done
    ((${#left[@]} == 0)) || kill -KILL "${left[@]}" 2>/dev/null || true
}
start_beside() {
    local name=$1
    title[$name]=$2
    shift 2
    setsid --wait "$@" >"$ci_logs/$name.log" 2>&1 &
    beside[$name]=$!
    sessions+=("$!")
    started+=("$name")
}
finish() {
    local status=0
    wait "${beside[$1]}" || status=$?
    unset "beside[$1]"
    step "${title[$1]}"
    cat "$ci_logs/$1.log"
    if ((status)); then
        echo "${title[$1]}: FAILED (status $status)"
        failures+=("${title[$1]}")
    fi
}
# Waits for every check beside the rest that is still running, in the order
# they were started, and shows each.
finish_all() {
    local name
    for name in "${started[@]}"; do
        [ -z "${beside[$name]:-}" ] || finish "$name"
    done
}
# A step of the checks that run one after the other: TITLE, then the
# command, which runs with errexit in a subshell of its own; a step that
# fails is named at the end, and CI goes on. Its status is in step_status.
run_step() {
    local heading=$1
    shift
    step "$heading"
    set +e
    (
        set -e
        "$@"
    )
    step_status=$?
    set -e
    if ((step_status)); then
        echo "$heading: FAILED (status $step_status)"
        failures+=("$heading")
    fi
}
# The end: every failure named, the packages that could not be had among
# them; it fails, and so ends this script, when anything failed.
conclude() {
    # shellcheck disable=SC2154 # the caller sets unavailable
    if ((${#unavailable[@]})); then
        step 'packages that the archive lacks'
        echo "not installed, so the checks that need them failed: ${unavailable[*]}"
        failures+=("the packages ${unavailable[*]}")
    fi
    if ((${#failures[@]})); then
        step 'FAILED'
        printf '%s\n' "${failures[@]}"
        return 1
    fi
    step 'all checks passed'
}
