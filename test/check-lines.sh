#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# COMMAND must exit with STATUS and print, for each PATTERN (an extended
# regular expression), a line that matches it whole: a figure's test, which
# holds what is printed but not its numbers, and a check that must fail.
# usage: check-lines.sh STATUS PATTERN... -- COMMAND...
set -u
. "$(dirname "$0")/lib.sh"
usage="usage: $VU_SCRIPT STATUS PATTERN... -- COMMAND..."
case ${1-} in '' | *[!0-9]*) usage_error "wants an exit status first" ;; esac
want_status=$1
shift
patterns=
while [ $# -gt 0 ] && [ "$1" != -- ]; do
	patterns="$patterns$1
"
	shift
done
if [ $# -lt 2 ] || [ -z "$patterns" ]; then
	usage_error "wants patterns, then -- and a command"
fi
shift
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
expect "${1##*/}'s exit status" "$want_status" "$status"
while IFS= read -r pattern; do
	[ -n "$pattern" ] || continue
	# shellcheck disable=SC2016 # expanded by the inner sh
	check "a line of the form $pattern" sh -c 'printf "%s\n" "$1" | grep -Eqx -- "$2"' - "$output" "$pattern"
done <<EOF2
$patterns
EOF2
exit $failed
