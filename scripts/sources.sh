# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Sourced, by sh or bash: what the project's sources are, and what of them
# upstream's release tarball holds. Each list is written here alone.

# copy_sources FROM TO [TAR_OPTION...]: the sources of the project tree FROM,
# copied into the directory TO: all but git's data, the build output and the
# team's notes, which .gitignore keeps out of git.
copy_sources() (
	from=$1 to=$2
	shift 2
	tar -C "$from" --exclude=./.git --exclude=./build --exclude=./DEVELOPERS.md "$@" -cf - . | tar -xf - -C "$to"
)

# copy_released FROM TO: what upstream's tarball holds of them: not Debian's
# packaging, which Debian's source package adds to it (scripts/deb), nor the
# repository's CI hook.
copy_released() {
	copy_sources "$1" "$2" --exclude=./debian --exclude=./.ci
}
