# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Sourced by the scripts beside it, once they have set $emulator (empty: the host).
# count PROGRAM [ARGUMENT...]: the instructions that the whole process executes,
# exactly: valgrind's callgrind on the host, or under $emulator (a qemu-user
# command) its execution log, with one instruction per translation block.

# qemu 8.1 renamed -singlestep to -one-insn-per-tb, and later releases take the
# new name only: ask the emulator which one it takes.
one_insn_per_tb=
if [ -n "$emulator" ]; then
	for option in -one-insn-per-tb -singlestep; do
		if $emulator $option -version >/dev/null 2>&1; then
			one_insn_per_tb=$option
			break
		fi
	done
	[ -n "$one_insn_per_tb" ] || { echo "$0: $emulator takes neither -one-insn-per-tb nor -singlestep" >&2; exit 1; }
fi

count() {
	if [ -z "$emulator" ]; then
		valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
			sed -n 's/.*Collected : //p'
	else
		$emulator $one_insn_per_tb -d nochain,exec "$@" 2>&1 >/dev/null | grep -c '^Trace'
	fi
}
