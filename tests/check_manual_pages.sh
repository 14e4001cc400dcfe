#!/usr/bin/env bash
# Each manual page must have the usual sections and pass both groff's and
# mandoc's checks without a single message.
set -euo pipefail
status=0
for page in "$@"; do
    for section in NAME SYNOPSIS DESCRIPTION 'EXIT STATUS' EXAMPLES 'SEE ALSO'; do
        if ! grep -qx "\.SH \"\?$section\"\?" "$page"; then
            echo "$page: no $section section"
            status=1
        fi
    done
    messages=$(groff -man -ww -z "$page" 2>&1) || status=1
    if [ -n "$messages" ]; then
        printf '%s: groff:\n%s\n' "$page" "$messages"
        status=1
    fi
    messages=$(mandoc -Tlint -Wall "$page" 2>&1) || status=1
    if [ -n "$messages" ]; then
        printf '%s: mandoc:\n%s\n' "$page" "$messages"
        status=1
    fi
done
exit $status
