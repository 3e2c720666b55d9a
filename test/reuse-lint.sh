#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# reuse lint over the project, in a git checkout only: reuse reads .gitignore
# through git alone, and elsewhere (a release tarball, git archive) would take
# build output for sources.
# usage: reuse-lint.sh SOURCE_DIR
[ $# -eq 1 ] || { echo "usage: $0 SOURCE_DIR" >&2; exit 2; }
if [ ! -e "$1/.git" ]; then
	echo "skipped: reuse_lint: $1 is not a git checkout, and without git reuse would lint build output too"
	exit 0
fi
command -v git >/dev/null || { echo "FAIL: reuse_lint: git not found; reuse needs it to read .gitignore"; exit 1; }
exec reuse --root "$1" lint
