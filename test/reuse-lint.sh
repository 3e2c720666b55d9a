#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# reuse lint over the project's sources: over a copy of them without git's data,
# the build output and the team's notes (all of which .gitignore keeps out of
# git), so that it lints the same files in a checkout and in a release tarball.
# usage: reuse-lint.sh SOURCE_DIR
set -eu
. "$(dirname "$0")/lib.sh"
usage="usage: $VU_SCRIPT SOURCE_DIR"
[ $# -eq 1 ] || usage_error "wants the source directory"
command -v reuse >/dev/null || fail "reuse_lint: reuse not found (Debian package reuse)"
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
tar -C "$1" --exclude=./.git --exclude=./build --exclude=./DEVELOPERS.md -cf - . | tar -xf - -C "$copy"
reuse --root "$copy" lint
