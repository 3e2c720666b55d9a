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
# default), --cases counts those cases alone, --jobs counts that many at once;
# --plugin counts under QEMU with that TCG plugin (bench/count.sh).
# usage: instructions.sh [--max-own N] [--environments "BYTES..."] [--cases "CASE..."] [--jobs N] [--plugin PLUGIN] COUNT_CALLS "SIZE..." [QEMU [QEMU_OPTION...]]
set -u
. "$(dirname "$0")/../test/lib.sh"
usage="usage: $VU_SCRIPT [--max-own N] [--environments \"BYTES...\"] [--cases \"CASE...\"] [--jobs N] [--plugin PLUGIN] COUNT_CALLS \"SIZE...\" [QEMU [QEMU_OPTION...]]"
numbers() { for n in $1; do case $n in *[!0-9]*) usage_error "not a number: $n" ;; esac; done; [ -n "$1" ] || usage_error "wants numbers"; }
max_own='' environments=- jobs=4 plugin=''
cases="same_value alternating_values new_variable"
while [ $# -gt 0 ]; do
	case $1 in -*) [ $# -ge 2 ] || usage_error "$1 wants a value" ;; *) break ;; esac
	case $1 in
	--max-own) numbers "$2"; max_own=$2 ;;
	--environments) numbers "$2"; environments=$2 ;;
	--jobs) numbers "$2"; jobs=$2 ;;
	--plugin) [ -f "$2" ] || usage_error "no plugin $2"; plugin=$2 ;;
	--cases)
		for case in $2; do
			case $case in same_value | alternating_values | new_variable) ;; *) usage_error "no case $case" ;; esac
		done
		[ -n "$2" ] || usage_error "--cases wants a case"
		cases=$2
		;;
	*) usage_error "unknown option: $1" ;;
	esac
	shift 2
done
[ $# -ge 2 ] || usage_error "wants the program and the sizes"
program=$1 sizes=$2
shift 2
numbers "$sizes"
[ "$jobs" -gt 0 ] || usage_error "--jobs wants at least 1"
emulator=$(IFS=$(printf '\t'); printf '%s' "$*")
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
						if [ "$bytes" != - ]; then
							VU_PAD=$(printf "%${bytes}s" '' | tr ' ' p)
							export VU_PAD
						fi
						count_own "$program" "$routine" "$case" "$size" "$calls"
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
	if ! read -r whole_few own_few <"$work/$1-$2-$3-$4-$few" || ! read -r whole_many own_many <"$work/$1-$2-$3-$4-$many" ||
		[ "$whole_many" -le "$whole_few" ]; then
		echo "$0: no count for $4 $3 $2 (environment $1)" >&2
		exit 1
	fi
	echo $(((whole_many - whole_few) / (many - few))) $(((own_many - own_few) / (many - few)))
}

printf '%-12s %-18s %6s %11s %10s %12s %6s %8s %4s\n' instructions case size environment setenv vu_esetenv added ratio own
for bytes in $environments; do
	for size in $sizes; do
		for case in $cases; do
			plain=$(per_call "$bytes" "$size" "$case" setenv) || exit 1
			ours=$(per_call "$bytes" "$size" "$case" vu_esetenv) || exit 1
			plain_own=${plain#* } plain=${plain% *} own=${ours#* } ours=${ours% *}
			printf '%-12s %-18s %6s %11s %10s %12s %6s %8s %4s
' instructions "$case" "$size" "$bytes" "$plain" "$ours" \
				$((ours - plain)) "$(LC_ALL=C awk "BEGIN { printf \"%.4f\", $ours / $plain }")" "$own"
			echo "$plain_own" >>"$work/plain-own"
			echo "$own" >>"$work/own"
		done
	done
done
# What the rows above hold, each once: the row that differs is in the table.
expect "libvu's instructions per call of a plain setenv, in every row" 0 "$(sort -u "$work/plain-own" | tr '\n' ' ' | sed 's/ $//')"
own=$(sort -u "$work/own" | tr '\n' ' ' | sed 's/ $//')
expect "libvu's own instructions per call of vu_esetenv, the same in every row" "$(head -n 1 "$work/own")" "$own"
check "some of libvu's own instructions counted" test "$own" != 0
[ -z "$max_own" ] || check "at most $max_own of libvu's own instructions per call" test "$(sort -n "$work/own" | tail -n 1)" -le "$max_own"
exit $failed
