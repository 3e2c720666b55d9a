# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced from the project's root: Debian's source packages of this machine's
# release, fetched by apt through a list of its own in build/apt, so that the
# system's lists, caches and configuration stay as they are. Needs dpkg-dev
# (dpkg-source unpacks them).

VU_SOURCE_APT=$PWD/build/apt

# source_apt APT_GET_ARGUMENT...: apt-get on that list, one at a time: scripts
# that run at once share it.
source_apt() {
	mkdir -p "$VU_SOURCE_APT"
	flock "$VU_SOURCE_APT/lock" apt-get -o Dir::Etc::SourceList="$VU_SOURCE_APT/sources.list" -o Dir::Etc::SourceParts=/dev/null \
		-o Dir::State::Lists="$VU_SOURCE_APT/lists" -o Dir::Cache="$VU_SOURCE_APT/cache" \
		-o APT::Sandbox::User="$(id -un)" "$@"
}

# source_update [RELEASE]: the list, for RELEASE (by default this machine's
# release), and its index, fetched anew.
# shellcheck disable=SC2120 # RELEASE is for those that name one
source_update() {
	local release=${1-}
	[ -n "$release" ] || release=$(. /etc/os-release && echo "${VERSION_CODENAME-}")
	[ -n "$release" ] || { echo "$VU_SCRIPT: /etc/os-release names no Debian release" >&2; return 1; }
	mkdir -p "$VU_SOURCE_APT/lists/partial" "$VU_SOURCE_APT/cache/archives/partial"
	# Renamed into place whole: another script may be reading the list now.
	local list
	list=$(mktemp "$VU_SOURCE_APT/sources.list.XXXXXX")
	echo "deb-src http://deb.debian.org/debian $release main" >"$list"
	mv -f "$list" "$VU_SOURCE_APT/sources.list"
	source_apt -qq update >&2
}

# source_version NAME: the version of NAME's source that source_fetch gets.
source_version() {
	local uris version
	uris=$(source_apt -qq source --print-uris "$1") ||
		{ echo "$VU_SCRIPT: apt-get source --print-uris $1 failed, as above" >&2; return 1; }
	version=$(printf '%s\n' "$uris" | sed -n "s/.* $1_\([^ ]*\)\.dsc .*/\1/p")
	[ -n "$version" ] || { echo "$VU_SCRIPT: Debian has no source package $1" >&2; return 1; }
	printf '%s\n' "$version"
}

# source_fetch NAME DIR: NAME's source, unpacked with Debian's patches applied,
# into a new directory in DIR; prints that directory.
source_fetch() {
	local dir unpacked
	dir=$(cd "$2" && pwd)
	(cd "$dir" && source_apt -qq source "$1" >/dev/null 2>"$dir/source.log") ||
		{ cat "$dir/source.log" >&2; return 1; }
	unpacked=$(find "$dir" -mindepth 1 -maxdepth 1 -type d)
	[ "$(printf '%s\n' "$unpacked" | wc -l)" -eq 1 ] || { echo "$VU_SCRIPT: apt-get source $1 left no one directory in $dir" >&2; return 1; }
	printf '%s\n' "$unpacked"
}
