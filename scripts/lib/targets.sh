# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by bash from the project's root: cmake/targets.txt for the shell,
# through CMake's own reader of it. Sourcing it runs nothing.

# targets COLUMN...: those columns of every row, tab-separated, a line a row.
targets() {
	cmake -P cmake/target.cmake "$@"
}

# target ARCH COLUMN: one field of the row ARCH; fails if there is none.
target() {
	local row
	row=$(targets arch "$2" | awk -F'\t' -v arch="$1" '$1 == arch { print $2; found = 1 } END { exit !found }') ||
		{ echo "$VU_SCRIPT: cmake/targets.txt has no row $1" >&2; return 1; }
	printf '%s\n' "$row"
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
