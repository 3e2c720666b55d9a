# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by bash from the root of a git checkout, with scripts/lib/lib.sh: the
# release's version, and upstream's tarball, which git archive makes of a
# commit. Sourcing it runs nothing.

# release_version: the version of CMakeLists.txt's project(), which NEWS's
# newest entry and debian/changelog must name too, as the suite's
# test/check-version.sh holds them.
release_version() {
	local version
	version=$(project_version .)
	[ -n "$version" ] || { echo "$VU_SCRIPT: CMakeLists.txt has no project(vu VERSION ...)" >&2; return 1; }
	local check
	check=$(sh test/check-version.sh "$version" .) ||
		{ printf '%s\n' "$check" >&2; echo "$VU_SCRIPT: NEWS or debian/changelog does not name the version $version" >&2; return 1; }
	echo "$version"
}

# release_archive COMMIT VERSION FILE: writes FILE, upstream's tarball of COMMIT:
# its files but those that .gitattributes marks export-ignore, under
# libvu-VERSION/, each dated the commit's time, owned by root (0/0), mode 644 or
# 755 by its execute bit, through gzip -n -9 (no name or time in its header).
# The settings of the user, the system and the clone that would change the
# bytes (the modes, line ends, attributes) are pinned, so that the bytes come
# from the commit alone.
release_archive() {
	GIT_ATTR_NOSYSTEM=1 git -c tar.umask=0022 -c core.autocrlf=false -c core.attributesFile=/dev/null \
		archive --format=tar --prefix="libvu-$2/" "$1" | gzip -n -9 >"$3"
}

# work_tree_commit: a commit of the work tree's tracked files as they are: HEAD
# when none has changed, else the one that git stash create makes, which leaves
# the tree and the index as they are and is kept by no ref. Untracked files are
# in neither.
work_tree_commit() {
	local changes
	changes=$(git -c user.name="libvu developers" -c user.email=libvu@example.org stash create) || return 1
	if [ -n "$changes" ]; then echo "$changes"; else git rev-parse HEAD; fi
}
