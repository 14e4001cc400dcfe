#!/usr/bin/env bash
# Each manual page must have the usual sections and pass both groff's and
# mandoc's checks without a single message. A page may be gzipped, as an
# install leaves it.
#   check_manual_pages.sh PAGE...
set -euo pipefail
shopt -s inherit_errexit
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for page in "$@"; do
    source=$page
    if [[ $page == *.gz ]]; then
        source=$scratch/$(basename "$page" .gz)
        gzip -dc "$page" >"$source"
    fi
    for section in NAME SYNOPSIS DESCRIPTION 'EXIT STATUS' EXAMPLES 'SEE ALSO'; do
        if ! grep -qx "\.SH \"\?$section\"\?" "$source"; then
            echo "$page: no $section section"
            status=1
        fi
    done
    messages=$(groff -man -ww -z "$source" 2>&1) || status=1
    if [ -n "$messages" ]; then
        printf '%s: groff:\n%s\n' "$page" "$messages"
        status=1
    fi
    messages=$(mandoc -Tlint -Wall "$source" 2>&1) || status=1
    if [ -n "$messages" ]; then
        printf '%s: mandoc:\n%s\n' "$page" "$messages"
        status=1
    fi
done
exit $status
