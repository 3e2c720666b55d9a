#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Holds that a TCG plugin (bench/insn-plugin.c) counts what the emulator's
# execution log counts, which it stands in for (bench/count.sh): the whole
# process and libvu's own code, in one run of bench/calls.c counted both ways.
# usage: counts-alike.sh PLUGIN COUNT_CALLS QEMU [QEMU_OPTION...]
set -u
. "$(dirname "$0")/../test/lib.sh"
usage="usage: $VU_SCRIPT PLUGIN COUNT_CALLS QEMU [QEMU_OPTION...]"
case ${1-} in -*) usage_error "unknown option: $1" ;; esac
[ $# -ge 3 ] || usage_error "wants the plugin, the program and the emulator"
[ -f "$1" ] || usage_error "no plugin $1"
counting_plugin=$1 program=$2
shift 2
emulator=$(IFS=$(printf '\t'); printf '%s' "$*")
plugin=
. "$(dirname "$0")/count.sh"

# A new variable each call: setenv's search, its allocation and unsetenv.
logged=$(count_own "$program" vu_esetenv new_variable 8 10)
check "the execution log counts the run" test -n "$logged"
plugin=$counting_plugin
expect "instructions of the whole process and of libvu, by the plugin as by the log" "$logged" \
	"$(count_own "$program" vu_esetenv new_variable 8 10)"
exit $failed
