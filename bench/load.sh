#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Measures what loading libvu costs a process: a program that only starts and
# exits, with the shared libvu (SHARED), against the same program without it
# (NONE) and with libvu linked in (STATIC). The program's own code is the same
# in all three, so what SHARED adds over NONE is the dynamic loader's work for
# libvu. Counted exactly: the instructions of the whole process (bench/count.sh)
# and its system calls (strace on the host, the emulator's -strace for a cross
# target); --plugin counts under QEMU with that TCG plugin. With --spawn, on the
# host: the minor page faults and the wall time of a start, the medians of RUNS
# interleaved starts pinned to one CPU, with the address space laid out the
# same each time, so that the faults repeat exactly.
# These are figures of this machine and its release: the loader's counts move
# with where mmap lands, the lengths of the paths it searches and glibc's
# release, so they are not held to a limit.
# usage: load.sh [--spawn SPAWN] [--runs N] [--plugin PLUGIN] LIBRARY NONE SHARED STATIC [QEMU [QEMU_OPTION...]]
# LIBRARY: the shared libvu under its SONAME, libvu.so.1.
set -u
. "$(dirname "$0")/../test/lib.sh"
usage() {
	echo "usage: $0 [--spawn SPAWN] [--runs N] [--plugin PLUGIN] LIBRARY NONE SHARED STATIC [QEMU [QEMU_OPTION...]]" >&2
	exit 2
}
# The loader's count moves by a few instructions with the size of the
# environment: every program runs in this one, wherever the script was started.
if [ "${VU_LOAD_ENV-}" != fixed ]; then
	exec env -i VU_LOAD_ENV=fixed PATH=/usr/local/bin:/usr/bin:/bin sh "$0" "$@"
fi

spawn='' runs=1000 plugin=''
number() { case $1 in '' | *[!0-9]*) usage ;; esac; }
while [ $# -gt 0 ]; do
	case $1 in -*) [ $# -ge 2 ] || usage ;; *) break ;; esac
	case $1 in
	--runs) number "$2"; runs=$2 ;;
	--spawn) spawn=$2 ;;
	--plugin)
		[ -f "$2" ] || { echo "$0: no plugin $2" >&2; exit 2; }
		# Read from the directory below, where the programs run.
		plugin=$(cd "$(dirname "$2")" && pwd)/${2##*/}
		;;
	*) usage ;;
	esac
	shift 2
done
[ $# -ge 4 ] || usage
library=$1 none=$2 shared=$3 static=$4
shift 4
emulator=$(IFS=$(printf '\t'); printf '%s' "$*")
# Faults and times mean something for programs that run natively only.
[ -z "$emulator" ] || [ -z "$spawn" ] || usage
. "$(dirname "$0")/count.sh"

# One directory of fixed length for all of them, found through the RUNPATH
# $ORIGIN, so that the loader's work does not depend on where the build lies.
work=$(mktemp -d /tmp/vu-load.XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
cp "$library" "$work/" && cp "$none" "$work/none" && cp "$shared" "$work/shared" && cp "$static" "$work/static" &&
	{ [ -z "$spawn" ] || cp "$spawn" "$work/spawn"; } || exit 1
# The shell exports PWD, here the same each time, and OLDPWD, which goes.
cd "$work" || exit 1
unset OLDPWD
programs="none shared static"

# syscalls PROGRAM: the system calls that the whole process makes
syscalls() {
	if [ -z "$emulator" ]; then
		strace -qq -o "$work/trace" "$1" >/dev/null 2>&1 && wc -l <"$work/trace"
	else
		emulated -strace "$1" 2>&1 >/dev/null | grep -c '^[0-9]* '
	fi
}

# measure WHAT N_NONE N_SHARED N_STATIC: prints a row with what SHARED adds
measure() {
	for n in "$2" "$3" "$4"; do
		case $n in '' | *[!0-9.]*) echo "$0: no count of $1" >&2; exit 1 ;; esac
	done
	printf '%-12s %10s %10s %10s %10s\n' "$1" "$2" "$3" "$4" "$(awk "BEGIN { print $3 - $2 }")"
}

# A program that cannot start (a library not found) would be counted all the same.
for p in $programs; do
	emulated "$work/$p" || { echo "$0: $p exits with status $?, so it is not measured" >&2; exit 1; }
done
printf '%-12s %10s %10s %10s %10s\n' load none shared static added
set --
for p in $programs; do set -- "$@" "$(count "$work/$p")"; done
measure instructions "$@"
set --
for p in $programs; do set -- "$@" "$(syscalls "$work/$p")"; done
measure syscalls "$@"

if [ -n "$spawn" ]; then
	# One CPU of those this process may run on.
	cpu=$(taskset -pc $$ | sed 's/.*: *//; s/[,-].*//')
	setarch -R taskset -c "$cpu" ./spawn "$runs" "$work/none" "$work/shared" "$work/static" \
		>"$work/spawn.txt" || exit 1
	# shellcheck disable=SC2046 # a word per program
	measure faults $(awk '{ print $4 }' "$work/spawn.txt")
	# shellcheck disable=SC2046 # a word per program
	measure us $(awk '{ print $3 }' "$work/spawn.txt")
	awk '{ us[NR] = $3 } END { printf "%-12s %10s %10.3f %10s %10.3f\n", "ratio", "shared/none",
		us[2] / us[1], "shared/static", us[2] / us[3] }' "$work/spawn.txt"
fi
