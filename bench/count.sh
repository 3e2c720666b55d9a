# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# shellcheck shell=sh
# Sourced by the scripts beside it, once they have set $emulator (empty: the host)
# and $plugin (empty: none).
# count PROGRAM [ARGUMENT...]: the instructions that the whole process executes,
# exactly: valgrind's callgrind on the host, or under $emulator (a qemu-user
# command), with one instruction per translation block, the counts of $plugin
# (bench/insn-plugin.c) or else its execution log.
# count_own PROGRAM [ARGUMENT...]: "WHOLE OWN", the whole process's count and
# that of libvu's own code within it, from the same run.

# qemu 8.1 renamed -singlestep to -one-insn-per-tb, and later releases take the
# new name only: ask the emulator which one it takes.
one_insn_per_tb=
if [ -n "$emulator" ]; then
	for option in -one-insn-per-tb -singlestep; do
		if emulated $option -version >/dev/null 2>&1; then
			one_insn_per_tb=$option
			break
		fi
	done
	[ -n "$one_insn_per_tb" ] || { echo "$0: $emulator takes neither -one-insn-per-tb nor -singlestep" >&2; exit 1; }
elif [ -n "$plugin" ]; then
	echo "$0: a plugin counts under an emulator only" >&2
	exit 1
fi
# An execution log runs to some 200,000 lines: mawk, where the system has it,
# reads them in a third of the time of gawk, which may be awk.
trace_awk="awk"
if command -v mawk >/dev/null; then trace_awk=mawk; fi

# executed OUTPUT PROGRAM [ARGUMENT...]: under $emulator, "ADDRESS COUNT" (hex,
# decimal) for each guest address that the process executes, PROGRAM's output
# into the file OUTPUT; nothing if it fails. The log's address of a block is its
# one instruction's.
executed() {
	executed_output=$1
	shift
	if [ -z "$plugin" ]; then
		# shellcheck disable=SC2016 # awk's program
		emulated $one_insn_per_tb -d nochain,exec "$@" 2>&1 >"$executed_output" |
			$trace_awk '/^Trace/ { split($0, field, "[[/]"); at[field[3]]++ } END { for (pc in at) print pc, at[pc] }'
	else
		executed_counts=$(mktemp) || return 1
		emulated $one_insn_per_tb -plugin "$plugin,out=$executed_counts" "$@" >"$executed_output" &&
			cat "$executed_counts"
		set -- $?
		rm -f "$executed_counts"
		return "$1"
	fi
}

count() {
	if [ -z "$emulator" ]; then
		valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
			sed -n 's/.*Collected : //p'
	else
		executed /dev/null "$@" | awk '{ whole += $2 } END { if (whole) print whole }'
	fi
}

# On the host, libvu's own are the instructions that callgrind attributes to
# functions of the object libvu.so: the cost lines under its ob=, but for the
# line after each calls=, which is the callee's inclusive cost. Under qemu, they
# are those whose guest address lies in libvu's code segments, which PROGRAM
# prints when given --libvu-text first (bench/calls.c), read from the loader
# in the same run: neither qemu's log nor its plugin knows an object, and the
# mapping may move from one run to the next.
count_own() {
	own_out=$(mktemp) || return 1
	if [ -z "$emulator" ]; then
		valgrind --tool=callgrind --callgrind-out-file="$own_out" --compress-strings=no --compress-pos=no \
			"$@" >/dev/null 2>&1 &&
			awk '/^ob=/ { ours = $0 ~ /\/libvu\.so[^\/]*$/ }
				/^calls=/ { inclusive = 1; next }
				/^[0-9]/ { if (!inclusive && ours) own += $2; inclusive = 0 }
				/^summary:/ { whole = $2 }
				END { if (whole) print whole, own + 0 }' "$own_out"
	else
		own_program=$1
		shift
		# shellcheck disable=SC2016 # awk's program
		executed "$own_out" "$own_program" --libvu-text "$@" |
			$trace_awk -v text="$own_out" '
				function number(hex, n, i) {
					for (i = 1; i <= length(hex); i++) n = n * 16 + index("0123456789abcdef", substr(hex, i, 1)) - 1
					return n
				}
				{ whole += $2; at[$1] += $2 }
				END {
					while ((getline line < text) > 0)
						if (split(line, range, " ") == 3 && range[1] == "libvu-text") { start[++n] = number(range[2]); end[n] = number(range[3]) }
					for (pc in at) { a = number(pc); for (i = 1; i <= n; i++) if (a >= start[i] && a < end[i]) own += at[pc] }
					if (whole && n) print whole, own + 0
				}'
	fi
	rm -f "$own_out"
}
