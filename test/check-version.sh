#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# The version is project()'s; the lists of changes follow it: NEWS's newest
# entry, whose first line is "libvu VERSION (YYYY-MM-DD)", and the upstream
# part of debian/changelog's newest version where the tree has Debian's
# packaging (a release tarball has none). scripts/release holds a release to
# the same.
# usage: check-version.sh VERSION SOURCE_DIR
. "$(dirname "$0")/lib.sh"
usage="usage: $VU_SCRIPT VERSION SOURCE_DIR"
[ $# -eq 2 ] || usage_error "wants a version and a source directory"
version=$1 dir=$2
# The newest entry is the first line that begins with "libvu ", whatever its form.
expect "NEWS's newest entry" "libvu $version (YYYY-MM-DD)" "$(grep -m 1 '^libvu ' "$dir/NEWS" |
	sed 's/ ([0-9]\{4\}-[0-9][0-9]-[0-9][0-9])$/ (YYYY-MM-DD)/')"
if [ -f "$dir/debian/changelog" ]; then
	debian=$(changelog_version "$dir/debian/changelog")
	expect "debian/changelog's newest upstream version" "$version" "${debian%-*}"
else
	echo "skipped: debian/changelog: this tree has no Debian packaging, as a release tarball has none"
fi
exit $failed
