#!/bin/sh
# Counts the instructions that vu_esetenv adds per call over a plain setenv, for
# each case of the benchmark and each environment size. Instruction counts are
# exact and repeatable: valgrind's callgrind on the host, qemu's execution log
# (one instruction per translation block) for an emulated target.
# usage: instructions.sh [--max-added N] callgrind|qemu-ppc:SYSROOT COUNT_CALLS SIZE...
set -u
usage() { echo "usage: $0 [--max-added N] callgrind|qemu-ppc:SYSROOT COUNT_CALLS SIZE..." >&2; exit 2; }
max_added=
if [ "${1-}" = --max-added ]; then
	[ $# -ge 2 ] || usage
	max_added=$2
	shift 2
fi
[ $# -ge 3 ] || usage
counter=$1 program=$2
shift 2
case $counter in callgrind | qemu-ppc:/*) ;; *) usage ;; esac
few=10 many=30

# count ROUTINE CASE SIZE CALLS: instructions executed by the whole program
count() {
	case $counter in
	callgrind)
		valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" "$@" 2>&1 >/dev/null |
			sed -n 's/.*Collected : //p' ;;
	qemu-ppc:*)
		qemu-ppc -L "${counter#qemu-ppc:}" -singlestep -d nochain,exec "$program" "$@" 2>&1 >/dev/null |
			grep -c '^Trace' ;;
	esac
}

# per_call ROUTINE CASE SIZE: the difference between two runs cancels start-up and set-up
per_call() {
	a=$(count "$1" "$2" "$3" $few) b=$(count "$1" "$2" "$3" $many)
	[ -n "$a" ] && [ -n "$b" ] && [ "$b" -gt "$a" ] || { echo "$0: no count for $*" >&2; exit 1; }
	echo $(((b - a) / (many - few)))
}

failed=0
printf '%-12s %-18s %6s %10s %12s %6s %8s\n' instructions case size setenv vu_esetenv added ratio
for size in "$@"; do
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
