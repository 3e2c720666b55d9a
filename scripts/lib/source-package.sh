# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by bash from the root of a git checkout, with scripts/lib/lib.sh and
# scripts/lib/release.sh: Debian's source package of the work tree. Needs dpkg-dev
# and git. Sourcing it runs nothing.

# source_package DIR VERSION: DIR, made anew, holds the source package
# (3.0 (quilt)) of upstream's VERSION and debian/, and it unpacked in
# DIR/libvu-VERSION. Its .orig.tar.gz is release_archive's tarball of the work
# tree's tracked files: of a clean checkout, HEAD's release, byte for byte; with
# tracked files changed, of the commit that git stash create makes of them,
# whose bytes are no release's. Untracked files are not in it, and are named.
# debian/ is added as the work tree has it. dpkg-source -b must not warn.
source_package() {
	local dir=$1 version=$2 untracked commit
	rm -rf "$dir"
	mkdir -p "$dir"
	untracked=$(git ls-files --others --exclude-standard)
	[ -z "$untracked" ] || printf "%s: not tracked by git, so not in upstream's tarball:\n%s\n" "$VU_SCRIPT" "$untracked" >&2
	commit=$(work_tree_commit) || return 1
	release_archive "$commit" "$version" "$dir/libvu_$version.orig.tar.gz" || return 1
	tar -xzf "$dir/libvu_$version.orig.tar.gz" -C "$dir" || return 1
	cp -R debian "$dir/libvu-$version/" || return 1
	# Upstream's files are the tarball's, untouched, so dpkg-source has nothing
	# to say; its words are read, so they are English.
	(cd "$dir" && logged source.log env LC_ALL=C dpkg-source -b "libvu-$version") || return 1
	cat "$dir/source.log"
	! grep -q 'warning:' "$dir/source.log" || { echo "$VU_SCRIPT: dpkg-source -b warns" >&2; return 1; }
}
