# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Sourced, by sh or bash: what the project's sources are, for the scripts that
# work on a copy of the tree, which may be no git checkout (an unpacked release).

# copy_sources FROM TO: the sources of the project tree FROM, copied into the
# directory TO: all but git's data, the build output and the team's notes,
# which .gitignore keeps out of git.
copy_sources() (
	tar -C "$1" --exclude=./.git --exclude=./build --exclude=./DEVELOPERS.md -cf - . | tar -xf - -C "$2"
)
