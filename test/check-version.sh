#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# The version is project()'s; the lists of changes follow it: NEWS's newest
# entry, and the upstream part of debian/changelog's newest version where the
# tree has Debian's packaging (a release tarball has none).
# usage: check-version.sh VERSION SOURCE_DIR
. "$(dirname "$0")/lib.sh"
usage="usage: $VU_SCRIPT VERSION SOURCE_DIR"
[ $# -eq 2 ] || usage_error "wants a version and a source directory"
version=$1 dir=$2
expect "NEWS's newest entry" "$version" "$(sed -n 's/^libvu \([^ ]*\) ([0-9-]*)$/\1/p' "$dir/NEWS" | head -n 1)"
if [ -f "$dir/debian/changelog" ]; then
	expect "debian/changelog's newest upstream version" "$version" \
		"$(sed -n '1s/^libvu (\([^)-]*\)-[^)]*).*/\1/p' "$dir/debian/changelog")"
else
	echo "skipped: debian/changelog: this tree has no Debian packaging, as a release tarball has none"
fi
exit $failed
