# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by bash from the project's root: the tables cmake/targets.txt and
# cmake/machines.txt for the shell, through CMake's own reader of them.
# Sourcing it runs nothing.

# targets COLUMN..., machines COLUMN...: those columns of every row of the
# table, tab-separated, a line a row.
targets() {
	cmake -P cmake/target.cmake targets "$@"
}
machines() {
	cmake -P cmake/target.cmake machines "$@"
}

# target ARCH COLUMN: one field of the row ARCH of cmake/targets.txt.
# machine MACHINE COLUMN...: those fields of the row MACHINE of
# cmake/machines.txt, tab-separated. Each fails if there is no such row.
target() {
	row targets arch "$@"
}
machine() {
	row machines machine "$@"
}

# row TABLE FIRST KEY COLUMN...: those fields of the row of cmake/TABLE.txt
# whose first column, FIRST, holds KEY, tab-separated.
row() {
	local table=$1 first=$2 key=$3 fields
	shift 3
	fields=$(cmake -P cmake/target.cmake "$table" "$first" "$@" |
		awk -F'\t' -v key="$key" '$1 == key { sub(/^[^\t]*\t/, ""); print; found = 1 } END { exit !found }') ||
		{ echo "$VU_SCRIPT: cmake/$table.txt has no row $key" >&2; return 1; }
	printf '%s\n' "$fields"
}

# toolchain ARCH: the directory of the compilers of the row ARCH, which its
# toolchain builds and prints (nothing for Debian's, on PATH).
toolchain() {
	local command
	command=$(target "$1" toolchain) || return 1
	[ "$command" != - ] || return 0
	read -ra command <<<"$command"
	"${command[@]}"
}
