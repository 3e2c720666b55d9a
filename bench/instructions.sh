#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Counts, per call of vu_esetenv, the instructions of libvu's own code, and what
# the whole process executes more than with a plain setenv, for each case of
# bench/calls.c and each environment size (bench/count.sh). libvu's own count
# is the build's: it is held to --max-own, and must be the same in every case,
# size and environment. The whole-process difference is a figure only: glibc's
# setenv compares name=value, built on its stack, with string routines whose
# count depends on where that buffer falls in its page, which the environment
# and the extra frame move. --environments runs every count again with one
# more variable, VU_PAD, of each of those lengths in bytes ("-": none, the
# default), --cases counts those cases alone, --jobs counts that many at once.
# usage: instructions.sh [--max-own N] [--environments "BYTES..."] [--cases "CASE..."] [--jobs N] COUNT_CALLS "SIZE..." [QEMU [QEMU_OPTION...]]
set -u
usage() {
	echo "usage: $0 [--max-own N] [--environments \"BYTES...\"] [--cases \"CASE...\"] [--jobs N] COUNT_CALLS \"SIZE...\" [QEMU [QEMU_OPTION...]]" >&2
	exit 2
}
numbers() { for n in $1; do case $n in *[!0-9]*) usage ;; esac; done; [ -n "$1" ] || usage; }
max_own= environments=- jobs=4
cases="same_value alternating_values new_variable"
while [ $# -gt 0 ]; do
	case $1 in -*) [ $# -ge 2 ] || usage ;; *) break ;; esac
	case $1 in
	--max-own) numbers "$2"; max_own=$2 ;;
	--environments) numbers "$2"; environments=$2 ;;
	--jobs) numbers "$2"; jobs=$2 ;;
	--cases)
		for case in $2; do
			case " same_value alternating_values new_variable " in *" $case "*) ;; *) usage ;; esac
		done
		[ -n "$2" ] || usage
		cases=$2
		;;
	*) usage ;;
	esac
	shift 2
done
[ $# -ge 2 ] || usage
program=$1 sizes=$2
shift 2
numbers "$sizes"
[ "$jobs" -gt 0 ] || usage
# The emulator's words, split again where they are used: none holds a blank.
emulator=$*
few=10 many=30

. "$(dirname "$0")/count.sh"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

# Every count, $jobs at a time, each into a file of its own: "WHOLE OWN".
started=0
for bytes in $environments; do
	for size in $sizes; do
		for case in $cases; do
			for routine in setenv vu_esetenv; do
				for calls in $few $many; do
					(
						[ "$bytes" = - ] || export VU_PAD="$(printf "%${bytes}s" '' | tr ' ' p)"
						count_own "$program" $routine $case "$size" $calls
					) >"$work/$bytes-$size-$case-$routine-$calls" &
					started=$((started + 1))
					[ $((started % jobs)) -ne 0 ] || wait
				done
			done
		done
	done
done
wait

# per_call ENVIRONMENT SIZE CASE ROUTINE: "WHOLE OWN" per call, the difference of two runs
per_call() {
	read -r whole_few own_few <"$work/$1-$2-$3-$4-$few" && read -r whole_many own_many <"$work/$1-$2-$3-$4-$many" &&
		[ "$whole_many" -gt "$whole_few" ] ||
		{ echo "$0: no count for $4 $3 $2 (environment $1)" >&2; exit 1; }
	echo $(((whole_many - whole_few) / (many - few))) $(((own_many - own_few) / (many - few)))
}

failed=0 first_own=
fail() { echo "FAIL: $*"; failed=1; }
printf '%-12s %-18s %6s %11s %10s %12s %6s %8s %4s\n' instructions case size environment setenv vu_esetenv added ratio own
for bytes in $environments; do
	for size in $sizes; do
		for case in $cases; do
			plain=$(per_call "$bytes" "$size" $case setenv) || exit 1
			ours=$(per_call "$bytes" "$size" $case vu_esetenv) || exit 1
			plain_own=${plain#* } plain=${plain% *} own=${ours#* } ours=${ours% *}
			printf '%-12s %-18s %6s %11s %10s %12s %6s %8s %4s\n' instructions $case "$size" "$bytes" "$plain" "$ours" \
				$((ours - plain)) "$(awk "BEGIN { printf \"%.4f\", $ours / $plain }")" "$own"
			where="($case, $size variables, environment $bytes)"
			[ "$plain_own" -eq 0 ] || fail "plain setenv runs $plain_own instructions of libvu per call $where"
			[ "$own" -gt 0 ] || fail "no instruction of libvu counted per call of vu_esetenv $where"
			[ -z "$max_own" ] || [ "$own" -le "$max_own" ] ||
				fail "vu_esetenv runs $own instructions of its own per call $where; at most $max_own allowed"
			[ -n "$first_own" ] || first_own=$own
			[ "$own" -eq "$first_own" ] ||
				fail "vu_esetenv runs $own instructions of its own per call $where, but $first_own in the first row"
		done
	done
done
exit $failed
