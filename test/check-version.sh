#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# The version is project()'s; the lists of changes follow it: NEWS's newest
# entry, and the upstream part of debian/changelog's newest version where the
# tree has Debian's packaging (a release tarball has none).
# usage: check-version.sh VERSION SOURCE_DIR
[ $# -eq 2 ] || { echo "usage: $0 VERSION SOURCE_DIR" >&2; exit 2; }
version=$1 dir=$2
failed=0
expect() { # what, got
	if [ "$2" = "$version" ]; then echo "ok: $1 names $version"; else echo "FAIL: $1 names \"$2\", project() $version"; failed=1; fi
}
expect NEWS "$(sed -n 's/^libvu \([^ ]*\) ([0-9-]*)$/\1/p' "$dir/NEWS" | head -n 1)"
if [ -f "$dir/debian/changelog" ]; then
	expect debian/changelog "$(sed -n '1s/^libvu (\([^)-]*\)-[^)]*).*/\1/p' "$dir/debian/changelog")"
else
	echo "skipped: debian/changelog: this tree has no Debian packaging, as a release tarball has none"
fi
exit $failed
