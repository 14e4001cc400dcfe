#!/usr/bin/env bash
# tools/judge-hardening, shown each fault of an allowance: a small build
# tree of its own (a compile command and a program, made with CXX as the
# release makes its programs) and a report as hardening-check prints it must
# pass; every row of the table below spoils one of them, and the judge must
# fail and name the fault.
#   check_hardening_allowances.sh SOURCE_DIR CXX
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source=tests/verdict_table.sh
source "$(dirname "$0")/verdict_table.sh"
source_dir=$1 cxx=$2
allowed=$source_dir/packaging/hardening-check-allowed
source=$scratch/source/scalechart/scalechart.cpp
mkdir -p "$(dirname "$source")"
printf '#include <cstdio>\nint main(int argc, char**) { std::printf("%%d\\n", argc); return 0; }\n' >"$source"
hardened=(-O2 -fstack-protector-strong -fstack-clash-protection -fcf-protection)

# A build tree BUILD whose compile command for scalechart.cpp, and whose
# program, have FLAGS.
tree() { # BUILD FLAGS...
    local build=$scratch/$1
    shift
    mkdir -p "$build/scalechart"
    "$cxx" "$@" -o "$build/scalechart/scalechart" "$source"
    # As CMake writes it: the command a shell line, in a JSON string.
    local command
    command=$(printf '%q ' "$cxx" "$@" -o x.o -c "$source" | sed -e 's/\\/\\\\/g' -e 's/"/\\"/g')
    printf '[{"directory": "%s", "command": "%s", "file": "%s"}]\n' "$build/scalechart" "$command" "$source" \
        >"$build/compile_commands.json"
}
tree good "${hardened[@]}"
tree plain-protector -O2 -fstack-protector -fstack-clash-protection -fcf-protection
tree no-clash-protection -O2 -fstack-protector-strong -fcf-protection
tree no-cf-protection -O2 -fstack-protector-strong -fstack-clash-protection -fcf-protection=none

# The report that Debian 12's hardening-check gives of the release's programs.
cat >"$scratch/report" <<'EOF'
scalechart:
 Position Independent Executable: yes
 Stack protected: no, not found!
 Fortify Source functions: yes
 Read-only relocations: yes
 Immediate binding: yes
 Stack clash protection: unknown, no -fstack-clash-protection instructions found
 Control flow integrity: no, not found!
EOF
sed 's/^ Fortify Source functions: yes/ Fortify Source functions: no, only unprotected functions found!/' \
    "$scratch/report" >"$scratch/report-unfortified"
sed 's/^ Stack protected: no, not found!/ Stack protected: yes/' "$scratch/report" >"$scratch/report-protected"
head -n 3 "$scratch/report" | sed '/Position Independent/d' >"$scratch/report-cut"
{ cat "$scratch/report"; echo ' Branch Protection: no, not found!'; } >"$scratch/report-branch"
# Allowances spoilt: one with no premise, one with a premise nobody knows.
sed 's/^\(Stack protected: no *\)| strong-stack-protector |/\1| |/' "$allowed" >"$scratch/allowed-no-premise"
sed 's/| strong-stack-protector |/| protector-of-some-kind |/' "$allowed" >"$scratch/allowed-unknown-premise"
grep -v '^Control flow integrity' "$allowed" >"$scratch/allowed-without-cfi"

grep -v '^ Control flow integrity' "$scratch/report" >"$scratch/report-without-cfi"

# NAME | ALLOWED | BUILD | REPORT | passes or fails | WHAT ITS FAILURE MUST SAY
# (on Debian 12's hardening-check, but where a row names trixie's)
rows=(
    "the release as it is|$allowed|good|report|passes|"
    "the release on Debian 13|$allowed|good|report-branch trixie|passes|"
    "Debian 13's Branch Protection unasked|$allowed|good|report trixie|fails|the allowance 'Branch Protection: no', which trixie's hardening-check needs, matches no report"
    "an allowance Debian 12 needs, unmatched|$allowed|good|report-without-cfi|fails|the allowance 'Control flow integrity: no', which bookworm's hardening-check needs, matches no report"
    "a report the file does not allow|$allowed|good|report-unfortified|fails|Fortify Source functions: no: NOT allowed by"
    "an allowance that names no premise|$scratch/allowed-no-premise|good|report|fails|its allowance names no premise"
    "a premise nobody knows|$scratch/allowed-unknown-premise|good|report|fails|no such premise as 'protector-of-some-kind'"
    "a stale allowance|$allowed|good|report-protected|fails|the allowance 'Stack protected: no' is stale"
    "plain -fstack-protector for -strong|$allowed|plain-protector|report|fails|its premise strong-stack-protector does not hold"
    "no stack-clash protection|$allowed|no-clash-protection|report|fails|its premise stack-clash-protection does not hold"
    "no control-flow protection|$allowed|no-cf-protection|report|fails|its premise endbr64-at-main does not hold"
    "a report allowed by no line|$scratch/allowed-without-cfi|good|report|fails|Control flow integrity: no: NOT allowed by"
    "a report cut short|$allowed|good|report-cut|fails|hardening-check did not run to its end"
)
for row in "${rows[@]}"; do
    IFS='|' read -r name file build report verdict says <<<"$row"
    read -r report release <<<"$report"
    judge_run "$name" "$verdict" "$says" env HARDENING_CHECK_RELEASE="${release:-bookworm}" \
        "$source_dir/tools/judge-hardening" "$file" "$scratch/$build" "$scratch/$build/scalechart/scalechart" \
        "$scratch/$report"
done
table_verdict "judge-hardening passed the release's allowances and rejected, naming it, each of the other rows' fault"
