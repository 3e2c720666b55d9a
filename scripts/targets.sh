# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Sourced from the project's root: the shell's reader of cmake/targets.txt, by
# the column names of its first row. Sourcing it runs nothing.

# targets COLUMN...: those columns of every row, tab-separated, a line a row.
targets() {
	awk -F' *[|] *' -v want="$*" '
		/^#/ { next }
		!names { for (i = 1; i <= NF; i++) at[$i] = i; names = split(want, w, " ")
			for (i = 1; i <= names; i++) if (!(w[i] in at)) { print "no column " w[i] > "/dev/stderr"; exit 1 }
			next }
		{ line = ""; for (i = 1; i <= names; i++) line = line (i > 1 ? "\t" : "") $at[w[i]]; print line }
	' cmake/targets.txt
}

# target ARCH COLUMN: one field of the row ARCH; fails if there is none.
target() {
	local row
	row=$(targets arch "$2" | awk -F'\t' -v arch="$1" '$1 == arch { print $2; found = 1 } END { exit !found }') ||
		{ echo "$VU_SCRIPT: cmake/targets.txt has no row $1" >&2; return 1; }
	printf '%s\n' "$row"
}

# cross_targets: the arch of each row that a cross compiler builds and qemu
# runs, this machine's own architecture left out.
cross_targets() {
	targets arch emulator | awk -F'\t' -v host="$(dpkg --print-architecture)" '$2 != "-" && $1 != host { print $1 }'
}

# cross_packages ARCH: the Debian package of the row's compilers; none for a
# row whose toolchain script installs what it needs itself.
cross_packages() {
	local triplet
	[ "$(target "$1" toolchain)" = - ] || return 0
	triplet=$(target "$1" triplet) || return 1
	echo "g++-${triplet//_/-}"
}
