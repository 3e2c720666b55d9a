# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Sourced by bash from the project's root, with scripts/lib.sh: the release's
# version and date, and upstream's tarball. Sourcing it runs nothing.
. scripts/sources.sh

# project_release DIR: "VERSION DATE" of the project tree DIR: the version of
# CMakeLists.txt's project(), which NEWS's newest entry and the upstream part of
# debian/changelog's newest version must name too, and that NEWS entry's date.
project_release() {
	local dir=$1 version news debian
	version=$(project_version "$dir")
	[ -n "$version" ] || { echo "$VU_SCRIPT: $dir/CMakeLists.txt has no project(vu VERSION ...)" >&2; return 1; }
	news=$(sed -n 's/^libvu \([^ ]*\) (\([0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\))$/\1 \2/p;T;q' "$dir/NEWS")
	debian=$(dpkg-parsechangelog -l "$dir/debian/changelog" -S Version)
	debian=${debian#*:}
	if [ "${news% *}" != "$version" ] || [ "${debian%-*}" != "$version" ]; then
		echo "$VU_SCRIPT: the versions disagree: CMakeLists.txt $version, NEWS ${news% *}" \
			"(its first \"libvu VERSION (YYYY-MM-DD)\" line), debian/changelog $debian" >&2
		return 1
	fi
	echo "$news"
}

# release_tarball FROM DIR: writes DIR/libvu-VERSION.tar.gz, upstream's tarball
# of the sources of the tree FROM, and prints its path. Its bytes come from the
# files' names, contents and execute bits alone: every member is stamped with
# the release's date from NEWS, owned by 0/0, sorted by name, with no gzip name
# or time; so a clean checkout gives the bytes of its commit's release. GNU tar
# 1.34 and 1.35 (Debian 12 and 13) write its own format alike, not ustar.
release_tarball() {
	local from=$1 dir=$2 version date stage
	read -r version date < <(project_release "$from") || return 1
	# Laid out beside the tarball, so that what a failure leaves is its caller's to remove.
	stage=$(mktemp -d -p "$dir")
	mkdir "$stage/libvu-$version"
	copy_released "$from" "$stage/libvu-$version"
	LC_ALL=C tar -C "$stage" --sort=name --format=gnu --hard-dereference --mtime="@$(date -u -d "$date" +%s)" \
		--owner=0 --group=0 --numeric-owner --mode=u+rw,go-w,a+rX -cf - "libvu-$version" |
		gzip -n -9 >"$dir/libvu-$version.tar.gz"
	rm -rf "$stage"
	echo "$dir/libvu-$version.tar.gz"
}
