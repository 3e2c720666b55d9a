# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Sourced by the scripts beside it.
# count PROGRAM [ARGUMENT...]: the instructions that the whole process executes,
# exactly: valgrind's callgrind on the host, or with $emulator set (a qemu-user
# command), its execution log, one translation block per instruction.
count() {
	if [ -z "$emulator" ]; then
		valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
			sed -n 's/.*Collected : //p'
	else
		$emulator -singlestep -d nochain,exec "$@" 2>&1 >/dev/null | grep -c '^Trace'
	fi
}
