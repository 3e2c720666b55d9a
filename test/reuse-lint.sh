#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# reuse lint over the project's sources: over a copy of them made as the scripts
# make theirs (scripts/sources.sh), so that the build output inside the tree is
# not taken for sources, in a git checkout and in a release tarball alike.
# usage: reuse-lint.sh SOURCE_DIR
set -eu
[ $# -eq 1 ] || { echo "usage: $0 SOURCE_DIR" >&2; exit 2; }
command -v reuse >/dev/null || { echo "FAIL: reuse_lint: reuse not found (Debian package reuse)"; exit 1; }
. "$1/scripts/sources.sh"
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
copy_sources "$1" "$copy"
reuse --root "$copy" lint
