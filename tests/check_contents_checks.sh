#!/usr/bin/env bash
# The checks of the install's and the packages' contents (the step check of
# check_installed.sh), shown their faults: each row of the table below
# spoils a copy of a tree that the step make made, or of what the packages'
# fields must say, and the check must fail and name the fault.
#   check_contents_checks.sh BUILD_DIR INSTALL_WORK PACKAGE_WORK EXPECTED_DIR
set -euo pipefail
shopt -s inherit_errexit
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build=$1 install_work=$2 package_work=$3 expected=$4
check=$(dirname "$0")/check_installed.sh

# A copy of the install's work tree, spoilt by COMMAND, run in its prefix.
install_copy() { # NAME COMMAND
    cp -a "$install_work" "$scratch/$1"
    (cd "$scratch/$1/prefix" && eval "$2")
}
install_copy folder-0700 'chmod 0700 share/man'
install_copy page-missing 'rm share/man/man1/greetline.1.gz'
install_copy page-not-the-page 'echo .TH OTHER 1 | gzip -9n >share/man/man1/scalechart.1.gz'
install_copy program-0644 'chmod 0644 bin/scalechart'
install_copy nothing-installed 'rm -rf ./*'
mkdir "$scratch/no-prefix"
# What the packages must say, spoilt in one field.
expected_copy() { # NAME FIELD VALUE
    cp -a "$expected" "$scratch/$1"
    printf '%s' "$3" >"$scratch/$1/$2"
}
expected_copy other-maintainer maintainer 'Somebody Else <else@example.org>'
expected_copy other-vendor vendor 'Another Vendor'
expected_copy other-summary summary 'Some other summary'
expected_copy older-libc6 oldest-libc6 2.31-13
expected_copy no-licence licence ''

# NAME | MODE | WORK | EXPECTED | WHAT THE FAILURE MUST SAY
rows=(
    "a folder 0700|install|$scratch/folder-0700|$expected|the install: share/man has mode drwx------, not drwxr-xr-x"
    "a program 0644|install|$scratch/program-0644|$expected|the install: bin/scalechart has mode -rw-r--r--, not -rwxr-xr-x"
    "a manual page missing|install|$scratch/page-missing|$expected|missing: $scratch/page-missing/prefix/share/man/man1/greetline.1.gz"
    "another manual page|install|$scratch/page-not-the-page|$expected|scalechart.1.gz is not the manual page"
    "an empty prefix|install|$scratch/nothing-installed|$expected|the install: its listing names no file"
    "no tree at all|install|$scratch/no-prefix|$expected|no tree to check"
    "another maintainer|package|$package_work|$scratch/other-maintainer|the .deb's Maintainer is"
    "another vendor|package|$package_work|$scratch/other-vendor|the .rpm's Vendor is 'The scalechart-greetline authors', but must be 'Another Vendor'"
    "another summary|package|$package_work|$scratch/other-summary|the .rpm's Summary is"
    "an older C library|package|$package_work|$scratch/older-libc6|newer than Debian 12's 2.31-13"
    "a field that nothing sets|package|$package_work|$scratch/no-licence|nothing in the build sets the package's licence"
)
faults=0
for row in "${rows[@]}"; do
    IFS='|' read -r name mode work fields says <<<"$row"
    status=0
    output=$("$check" check "$mode" "$build" "$work" "$fields" 2>&1) || status=$?
    if ((status == 0)) || [[ $output != *"$says"* ]]; then
        printf '%s: the check must fail saying "%s", and said (status %d):\n%s\n' "$name" "$says" "$status" "$output"
        faults=$((faults + 1))
    fi
done
((faults == 0)) || exit 1
echo "the contents checks rejected, naming it, each of ${#rows[@]} rows' fault"
