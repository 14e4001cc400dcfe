#!/usr/bin/env bash
# tools/check-programs, shown each promise broken: a small program is built
# with CXX as the release builds its programs, and once more for each row
# of the table below without one of the flags that keep a promise; the
# checker must pass the first and say NOT of that promise for each other.
#   check_program_promises.sh SOURCE_DIR CXX
set -euo pipefail
shopt -s inherit_errexit
source_dir=$1 cxx=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf '#include <cstdio>\nint main(int argc, char**) { std::printf("%%d\\n", argc); return 0; }\n' >"$scratch/probe.cpp"
objcopy=objcopy
[[ $(basename "$cxx") == *-g++ ]] && objcopy=${cxx%g++}objcopy

# shellcheck disable=SC2054 # -Wl, passes its words to the linker with commas
hardened=(-O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fPIE -pie -Wl,-z,relro,-z,now,-z,noexecstack)
arm64=no
if "$cxx" -dumpmachine | grep -q '^aarch64'; then
    arm64=yes
    hardened+=(-mbranch-protection=standard)
fi
# NAME | FLAGS AFTER THE HARDENED ONES | THE NOT LINES check-programs MUST SAY, AND NO OTHER, ';' BETWEEN
rows=(
    "the release's flags||"
    "not position-independent|-fno-PIE -no-pie|NOT Position Independent Executable, by hardening-check;NOT marked PIE"
    "bound lazily|-Wl,-z,lazy|NOT Immediate binding, by hardening-check"
    "no RELRO|-Wl,-z,norelro|NOT Read-only relocations, by hardening-check"
    "an executable stack|-Wl,-z,execstack|NOT no executable stack"
    "printf unchecked|-U_FORTIFY_SOURCE|NOT Fortify Source functions, by hardening-check"
    "a .comment section kept|keep-comment|NOT no .comment section"
)
[ "$arm64" = no ] || rows+=("no branch protection|-mbranch-protection=none|NOT branch protection (BTI and PAC)")
status=0
for row in "${rows[@]}"; do
    IFS='|' read -r name flags says <<<"$row"
    program=$scratch/program
    rm -f "$program"
    read -r -a extra <<<"$flags"
    [ "$flags" != keep-comment ] || extra=()
    "$cxx" "${hardened[@]}" "${extra[@]}" -o "$program" "$scratch/probe.cpp"
    [ "$flags" = keep-comment ] || "$objcopy" --remove-section=.comment "$program"
    outcome=0
    output=$("$source_dir/tools/check-programs" --packaged "$cxx" "$program" 2>&1) || outcome=$?
    said=$(grep '^  NOT ' <<<"$output" | sed 's/^  //' | paste -sd ';' || true) # none: passed
    if [ -z "$says" ]; then
        ((outcome == 0)) || { printf '%s: rejected:\n%s\n' "$name" "$output"; status=1; }
    elif ((outcome == 0)); then
        printf '%s: passed, but must say "%s":\n%s\n' "$name" "$says" "$output"
        status=1
    elif [ "$said" != "$says" ]; then
        printf '%s: must say "%s" and nothing else NOT:\n%s\n' "$name" "$says" "$output"
        status=1
    fi
done
((status)) || echo "check-programs passed the release's flags and named each of $((${#rows[@]} - 1)) broken promises"
exit $status
