#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Counts the instructions that vu_esetenv adds per call over a plain setenv, for
# each case of bench/calls.c and each environment size. Instruction counts are
# exact and repeatable: valgrind's callgrind on the host, and for an emulated
# target the execution log of its qemu-user emulator (one instruction per
# translation block).
# usage: instructions.sh [--max-added N] COUNT_CALLS "SIZE..." [QEMU [QEMU_OPTION...]]
set -u
usage() { echo "usage: $0 [--max-added N] COUNT_CALLS \"SIZE...\" [QEMU [QEMU_OPTION...]]" >&2; exit 2; }
max_added=
if [ "${1-}" = --max-added ]; then
	[ $# -ge 2 ] || usage
	max_added=$2
	shift 2
fi
[ $# -ge 2 ] || usage
program=$1 sizes=$2
shift 2
case $program in -*) usage ;; esac
# The emulator's words, split again where they are used: none holds a blank.
emulator=$*
few=10 many=30

. "$(dirname "$0")/count.sh"

# per_call ROUTINE CASE SIZE: the difference between two runs cancels start-up and set-up
per_call() {
	a=$(count "$program" "$1" "$2" "$3" $few) b=$(count "$program" "$1" "$2" "$3" $many)
	[ -n "$a" ] && [ -n "$b" ] && [ "$b" -gt "$a" ] || { echo "$0: no count for $*" >&2; exit 1; }
	echo $(((b - a) / (many - few)))
}

failed=0
printf '%-12s %-18s %6s %10s %12s %6s %8s\n' instructions case size setenv vu_esetenv added ratio
for size in $sizes; do
	for case in same_value alternating_values new_variable; do
		plain=$(per_call setenv $case "$size") || exit 1
		ours=$(per_call vu_esetenv $case "$size") || exit 1
		added=$((ours - plain))
		printf '%-12s %-18s %6s %10s %12s %6s %8s\n' instructions $case "$size" "$plain" "$ours" $added \
			"$(awk "BEGIN { printf \"%.4f\", $ours / $plain }")"
		if [ -n "$max_added" ] && [ $added -gt "$max_added" ]; then
			echo "FAIL: vu_esetenv adds $added instructions per call ($case, $size variables); at most $max_added allowed"
			failed=1
		fi
	done
done
exit $failed
