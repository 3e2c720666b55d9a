# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Sourced, by sh or bash: what the project's sources are, written here alone.

# copy_sources FROM TO [TAR_OPTION...]: the sources of the project tree FROM,
# copied into the directory TO: all but git's data, the build output and the
# team's notes, which .gitignore keeps out of git.
copy_sources() (
	from=$1 to=$2
	shift 2
	tar -C "$from" --exclude=./.git --exclude=./build --exclude=./DEVELOPERS.md "$@" -cf - . | tar -xf - -C "$to"
)
